<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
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
        <translation>Datei speichern</translation>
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
        <translation>Entfernt und fertig</translation>
    </message>
    <message>
        <source>Removed and unfinished</source>
        <translation type="unfinished">Entfernt, unfertig</translation>
    </message>
    <message>
        <source>Removed without translation</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) selected</source>
        <comment>status</comment>
        <translation type="unfinished">
            <numerusform>%n Element ausgewählt</numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Gone</name>
    <message>
        <source>Whole context removed</source>
        <translation>Ganzer Kontext entfernt</translation>
    </message>
</context>
</TS>
