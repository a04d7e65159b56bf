<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_GB">
<dependencies>
<dependency catalog="qtbase_pt_BR"/>
<dependency catalog="app_common"/>
</dependencies>
    <extra-po-header-project_id_version>Verdanto 1.0</extra-po-header-project_id_version>
    <extra-po-headers>MIME-Version,Content-Type</extra-po-headers>
<context>
    <name>Editor</name>
    <message id="editor.rename">
        <location filename="src/editor.cpp" line="12"/>
        <location filename="src/editor.cpp"/>
        <source>Rename &quot;%1&quot;</source>
        <oldsource>Rename %1</oldsource>
        <comment>menu entry</comment>
        <oldcomment>menu</oldcomment>
        <extracomment>%1 is a file name</extracomment>
        <translatorcomment>#AUTO_TR_@0123456789abcdef0123456789abcdef@ kept</translatorcomment>
        <translation>Renomear &quot;%1&quot;</translation>
        <extra-po-msgid_plural>Rename files</extra-po-msgid_plural>
        <userdata>opaque &amp; data</userdata>
    </message>
    <message numerus="yes">
        <location filename="src/editor.cpp" line="30"/>
        <source>%n line(s)</source>
        <translation type="unfinished">
            <numerusform variants="yes">
                <lengthvariant>%n linha</lengthvariant>
                <lengthvariant>%n l.</lengthvariant>
            </numerusform>
            <numerusform>%n linhas</numerusform>
        </translation>
    </message>
    <message>
        <source></source>
        <comment>About the editor</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
