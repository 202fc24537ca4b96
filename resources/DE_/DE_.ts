<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialog134</name>
    <message>
        <location filename="../base/134.ui"/>
        <source>Service passcode</source>
        <translation>Service-Code</translation>
    </message>
    <message>
        <location/>
        <source>Enter the six-digit service passcode to unlock calibration, test printing and export.</source>
        <translation>Geben Sie den sechsstelligen Service-Code ein, um Kalibrierung, Testdruck und Export freizuschalten.</translation>
    </message>
    <message>
        <location/>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog139</name>
    <message>
        <location filename="../base/139.ui"/>
        <source>Service and diagnostics</source>
        <translation>Service und Diagnose</translation>
    </message>
    <message>
        <location/>
        <source>Sensor readout</source>
        <translation>Sensorwerte</translation>
    </message>
    <message>
        <location/>
        <source>Error log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <location/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location/>
        <source>Keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <location/>
        <source>USB connection</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <location/>
        <source>Service passcode</source>
        <translation>Service-Code</translation>
    </message>
    <message>
        <location/>
        <source>Sensor calibration</source>
        <translation>Sensoren kalibrieren</translation>
    </message>
    <message>
        <location/>
        <source>Geometry calibration</source>
        <translation>Geometrie kalibrieren</translation>
    </message>
    <message>
        <location/>
        <source>Test print</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <location/>
        <source>Copy to USB</source>
        <translation>Auf USB kopieren</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../base/strings.cpp" line="+15"/>
        <source>The passcode is not correct. Please try again.</source>
        <comment>1102</comment>
        <extracomment>Service passcode screen: message box after a wrong six-digit code.</extracomment>
        <translation>Der Service-Code ist nicht richtig. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Enter a whole number.</source>
        <comment>61712</comment>
        <extracomment>Any screen: message box when a field that takes a whole number holds something else.</extracomment>
        <translation>Geben Sie eine ganze Zahl ein.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a whole number that is not negative.</source>
        <comment>61713</comment>
        <extracomment>Any screen: message box when a field that takes a whole number of zero or more holds something else.</extracomment>
        <translation>Geben Sie eine ganze Zahl ein, die nicht negativ ist.</translation>
    </message>
</context>
</TS>
