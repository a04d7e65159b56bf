# libFuzzer targets of the file readers (folder fuzz/). Only with clang and
# -DVERDANTO_FUZZ=ON; the in-house libraries are then built with coverage and the address
# and undefined-behaviour sanitizers, so use a build folder of its own (scripts/fuzz.sh).
option(VERDANTO_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)
set(VERDANTO_FUZZ_ENABLED OFF)
if(VERDANTO_FUZZ)
  if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    set(VERDANTO_FUZZ_ENABLED ON)
    set(VERDANTO_FUZZ_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=undefined)
    add_compile_options(-fsanitize=fuzzer-no-link ${VERDANTO_FUZZ_SANITIZERS}
      -fno-omit-frame-pointer)
    add_link_options(${VERDANTO_FUZZ_SANITIZERS})
  else()
    message(WARNING "VERDANTO_FUZZ needs clang (CMAKE_CXX_COMPILER=clang++-14): no fuzz targets")
  endif()
endif()
