<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>DocumentFiles</name>
    <message numerus="yes">
        <source>larger than %n MB, too large for a program</source>
        <translation>
            <numerusform>larger than %n MB, too large for a program</numerusform>
            <numerusform>larger than %n MB, too large for a program</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>a line of more than %n characters, too long for a program</source>
        <translation>
            <numerusform>a line of more than %n character, too long for a program</numerusform>
            <numerusform>a line of more than %n characters, too long for a program</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>panel::PanelAccessibility</name>
    <message numerus="yes">
        <source>stopped at END after %n steps</source>
        <translation>
            <numerusform>stopped at END after %n step</numerusform>
            <numerusform>stopped at END after %n steps</numerusform>
        </translation>
    </message>
</context>
</TS>
