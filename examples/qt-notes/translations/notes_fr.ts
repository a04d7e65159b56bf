<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>MainWindow</name>
    <message>
        <source>&amp;File</source>
        <translatorcomment>#AUTO_TR_@5d493e366d0689f84f121679c12dc29b@</translatorcomment>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translatorcomment>#AUTO_TR_@b04efce07e8a960888d15879eb31783c@</translatorcomment>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Save the note</source>
        <translatorcomment>#AUTO_TR_@8e264e40129535779e8735257389d90f@</translatorcomment>
        <translation>Enregistrer la note</translation>
    </message>
    <message>
        <source>Deleted %1 notes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NoteEditor</name>
    <message>
        <source>Untitled note</source>
        <translatorcomment>#AUTO_TR_@2c26c3d1dd3192d9ebd0d7aac2f2dd62@</translatorcomment>
        <translation>Note sans titre</translation>
    </message>
    <message>
        <source>Do you want to save your changes?</source>
        <translatorcomment>#AUTO_TR_@26c1553cc6ee0af179266cc7d45dabe5@</translatorcomment>
        <translation>Enregistrer vos modifications ?</translation>
    </message>
</context>
<context>
    <name>AboutDialog</name>
    <message>
        <source>Notes</source>
        <translatorcomment>#no_auto_tr product name, keep as is</translatorcomment>
        <translation>Notes</translation>
    </message>
</context>
</TS>
