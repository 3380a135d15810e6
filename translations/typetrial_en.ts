<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>CommandLine</name>
    <message numerus="yes">
        <source>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</source>
        <translation>
            <numerusform>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n line
</numerusform>
            <numerusform>typetrial: line %1 is past the end of &apos;%2&apos;, which has %n lines
</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteWindow</name>
    <message numerus="yes">
        <source> (%n such characters in all)</source>
        <translation>
            <numerusform> (%n such character in all)</numerusform>
            <numerusform> (%n such characters in all)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryRecorder</name>
    <message numerus="yes">
        <source>%n trials could not be written to the history and are lost: %1</source>
        <translation>
            <numerusform>%n trial could not be written to the history and is lost: %1</numerusform>
            <numerusform>%n trials could not be written to the history and are lost: %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>history::HistoryWindow</name>
    <message numerus="yes">
        <source>Trials: %n</source>
        <translation>
            <numerusform>Trials: %n</numerusform>
            <numerusform>Trials: %n</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>WPM (each point the mean of up to %n trials)</source>
        <translation>
            <numerusform>WPM (each point the mean of up to %n trial)</numerusform>
            <numerusform>WPM (each point the mean of up to %n trials)</numerusform>
        </translation>
    </message>
</context>
</TS>
