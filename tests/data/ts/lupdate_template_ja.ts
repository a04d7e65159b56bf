<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name></name>
    <message id="msg_id_one">
        <location filename="src/app/mainwindow.cpp" line="43"/>
        <source>Identified text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Dialog</name>
    <message>
        <location filename="src/app/mainwindow.cpp" line="34"/>
        <location filename="src/app/mainwindow.cpp" line="36"/>
        <location filename="src/lib/widget.cpp" line="10"/>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="35"/>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/lib/widget.cpp" line="9"/>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message numerus="yes">
        <location filename="src/app/mainwindow.cpp" line="10"/>
        <source>%n file(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="12"/>
        <source>Ready</source>
        <extracomment>Shown in the status bar</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="13"/>
        <source>Open</source>
        <comment>verb</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="14"/>
        <source>Open</source>
        <comment>adjective</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="15"/>
        <source>Save the files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="16"/>
        <source>Tab	here &amp; &lt;b&gt;bold&lt;/b&gt; &quot;quoted&quot; &apos;single&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="17"/>
        <source>Bell<byte value="x7"/> and escape<byte value="x1b"/></source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="18"/>
        <source>Grüße, 日本語, emoji 😀</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="19"/>
        <source>Two
lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="22"/>
        <source>With extras</source>
        <translation type="unfinished"></translation>
        <extra-note>value</extra-note>
        <extra-po-flags>c-format</extra-po-flags>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="23"/>
        <source>Short and long</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <location filename="src/app/mainwindow.cpp" line="25"/>
        <source>%n item(s) selected</source>
        <comment>status</comment>
        <extracomment>Several forms</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Other</name>
    <message>
        <location filename="src/app/mainwindow.cpp" line="44"/>
        <source>Elsewhere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <location filename="src/app/mainwindow.cpp" line="45"/>
        <source>Elsewhere</source>
        <comment>again</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Widget</name>
    <message>
        <location filename="src/lib/widget.cpp" line="17"/>
        <source>Paint</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
