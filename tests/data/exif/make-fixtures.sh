#!/usr/bin/env bash
# Remakes the EXIF fixtures of this folder: tiny 16x16 JPEG files drawn by ImageMagick,
# their EXIF written by exiftool. Run from anywhere; needs convert, exiftool and python3.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cd "$tmp"

et() { exiftool -q -q -overwrite_original "$@"; }

# Tags every EXIF file here carries, so that exiftool -validate has nothing to report.
common=(
  -IFD0:XResolution=72 -IFD0:YResolution=72 -IFD0:ResolutionUnit=inches
  -IFD0:YCbCrPositioning=Centered
  -IFD0:Make=Verdanto -IFD0:Model=Fixture -IFD0:Software=make-fixtures
  -ExifIFD:ExifVersion=0232 -ExifIFD:ComponentsConfiguration#='1 2 3 0'
  -ExifIFD:FlashpixVersion=0100 -ExifIFD:ColorSpace=sRGB
  -ExifIFD:ExifImageWidth=16 -ExifIFD:ExifImageHeight=16
  -ExifIFD:DateTimeOriginal='2020:03:04 05:06:07'
  -ExifIFD:ExposureCompensation=-0.5 -ExifIFD:FNumber=2.8
  -ExifIFD:UserComment=Hello
)
gps=(
  -GPS:GPSVersionID=2.3.0.0 -GPS:GPSLatitudeRef=N -GPS:GPSLatitude=48.8566
  -GPS:GPSLongitudeRef=E -GPS:GPSLongitude=2.3522 -GPS:GPSAltitudeRef=0 -GPS:GPSAltitude=35
  -GPS:GPSMapDatum=WGS-84
)

# A plain image without any metadata but the JFIF segment ImageMagick writes.
convert -size 16x16 gradient:red-blue -quality 80 jfif.jpg
# An asymmetric 8x8 thumbnail: its top-left quarter is red, the rest white.
convert -size 8x8 xc:white -fill red -draw 'rectangle 0,0 3,3' -quality 90 thumb.jpg

make() { # name byte-order [exiftool arguments...]
  local name=$1 order=$2
  shift 2
  cp jfif.jpg "$name"
  et -JFIF:all= "$name"
  et -ExifByteOrder="$order" "${common[@]}" "$@" "$name"
}

make exif_le.jpg II -IFD0:Orientation#=6
make exif_be.jpg MM -IFD0:Orientation#=6
make exif_le_thumb_gps.jpg II -IFD0:Orientation#=6 "${gps[@]}" '-ThumbnailImage<=thumb.jpg' \
  -IFD1:Orientation#=3
make exif_be_thumb_gps.jpg MM -IFD0:Orientation#=6 "${gps[@]}" '-ThumbnailImage<=thumb.jpg' \
  -IFD1:Orientation#=3

# JFIF APP0 first, EXIF APP1 after it.
cp jfif.jpg jfif_then_exif.jpg
et -ExifByteOrder=II "${common[@]}" -IFD0:Orientation#=8 jfif_then_exif.jpg

# XMP APP1 first, EXIF APP1 after it: exiftool always puts EXIF first, so swap the two.
cp exif_le.jpg xmp_src.jpg
et -XMP-dc:Title=Fixture xmp_src.jpg
python3 - xmp_src.jpg xmp_then_exif.jpg <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
assert data[:2] == b'\xff\xd8'
pos, segs = 2, []
while data[pos + 1] != 0xDA:
    length = struct.unpack('>H', data[pos + 2:pos + 4])[0]
    segs.append(data[pos:pos + 2 + length])
    pos += 2 + length
exif = [s for s in segs if s[4:10] == b'Exif\0\0']
xmp = [s for s in segs if s[4:33] == b'http://ns.adobe.com/xap/1.0/\0']
assert len(exif) == 1 and len(xmp) == 1
rest = [s for s in segs if s not in exif and s not in xmp]
open(sys.argv[2], 'wb').write(b'\xff\xd8' + xmp[0] + exif[0] + b''.join(rest) + data[pos:])
PY

# XMP APP1 and no EXIF at all.
cp jfif.jpg xmp_only.jpg
et -JFIF:all= -XMP-dc:Title=Fixture xmp_only.jpg

# No JFIF, no EXIF: the first segment after the start of image is a quantisation table.
cp jfif.jpg bare.jpg
et -all= bare.jpg
python3 - bare.jpg <<'PY'
import struct, sys
data = open(sys.argv[1], 'rb').read()
if data[2:4] == b'\xff\xe0':
    length = struct.unpack('>H', data[4:6])[0]
    data = data[:2] + data[4 + length:]
assert data[2:4] == b'\xff\xdb'
open(sys.argv[1], 'wb').write(data)
PY

# One file per orientation, little-endian, no JFIF.
for o in 1 2 3 4 5 6 7 8; do
  cp jfif.jpg "orientation_$o.jpg"
  et -all= "orientation_$o.jpg"
  et -ExifByteOrder=II -IFD0:XResolution=72 -IFD0:YResolution=72 -IFD0:ResolutionUnit=inches \
    -IFD0:YCbCrPositioning=Centered -IFD0:Orientation#=$o -ExifIFD:ExifVersion=0232 \
    -ExifIFD:ComponentsConfiguration#='1 2 3 0' -ExifIFD:FlashpixVersion=0100 \
    -ExifIFD:ColorSpace=sRGB -ExifIFD:ExifImageWidth=16 -ExifIFD:ExifImageHeight=16 \
    "orientation_$o.jpg"
done

cp exif_le.jpg exif_be.jpg exif_le_thumb_gps.jpg exif_be_thumb_gps.jpg jfif_then_exif.jpg \
  xmp_then_exif.jpg xmp_only.jpg bare.jpg orientation_[1-8].jpg "$here/"
