<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name></name>
    <message id="msg_id_one">
        <source>Identified text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished">Bereit</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Gone</name>
    <message>
        <source>Whole context removed</source>
        <translation type="vanished">Ganzer Kontext entfernt</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
    <message>
        <source>Ready</source>
        <extracomment>Shown in the status bar</extracomment>
        <translatorcomment>Checked by the team</translatorcomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>verb</comment>
        <translation type="unfinished">Öffnen</translation>
    </message>
    <message>
        <source>Save the file</source>
        <translation type="vanished">Datei speichern</translation>
    </message>
    <message>
        <source>Short and long</source>
        <translation variants="yes">
            <lengthvariant>Kurz und lang, ausführlich</lengthvariant>
            <lengthvariant>Kurz</lengthvariant>
        </translation>
    </message>
    <message>
        <source>Removed and finished</source>
        <translation type="vanished">Entfernt und fertig</translation>
    </message>
    <message>
        <source>Removed and unfinished</source>
        <translation type="obsolete">Entfernt, unfertig</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <comment>status</comment>
        <extracomment>Several forms</extracomment>
        <translation type="unfinished">
            <numerusform>%n Element ausgewählt</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Open</source>
        <comment>adjective</comment>
        <translation type="unfinished">Öffnen</translation>
    </message>
    <message>
        <source>Save the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab	here &amp; &lt;b&gt;bold&lt;/b&gt; &quot;quoted&quot; &apos;single&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bell<byte value="x7"/> and escape<byte value="x1b"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grüße, 日本語, emoji 😀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Two
lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>With extras</source>
        <translation type="unfinished"></translation>
        <extra-note>value</extra-note>
        <extra-po-flags>c-format</extra-po-flags>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <source>Elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Elsewhere</source>
        <comment>again</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
