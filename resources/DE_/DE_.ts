<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialog131</name>
    <message>
        <location filename="../base/131.ui"/>
        <source>Keyboard layout</source>
        <translation>Tastaturlayout</translation>
    </message>
    <message>
        <location/>
        <source>English (US)</source>
        <translation>Englisch (US)</translation>
    </message>
    <message>
        <location/>
        <source>English (UK)</source>
        <translation>Englisch (GB)</translation>
    </message>
    <message>
        <location/>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <location/>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <location/>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <location/>
        <source>Italian</source>
        <translation>Italienisch</translation>
    </message>
    <message>
        <location/>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <location/>
        <source>Try the keyboard here:</source>
        <translation>Hier die Tastatur ausprobieren:</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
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
    <name>Dialog140</name>
    <message>
        <location filename="../base/140.ui"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog142</name>
    <message>
        <location filename="../base/142.ui"/>
        <source>Copy to USB</source>
        <translation>Auf USB kopieren</translation>
    </message>
    <message>
        <location/>
        <source>Enter the ten-digit number for the exported file names. The export starts at the tenth digit.</source>
        <translation>Geben Sie die zehnstellige Nummer für die Dateinamen ein. Mit der zehnten Ziffer beginnt das Kopieren.</translation>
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
    <name>StringTable</name>
    <message>
        <location filename="../base/strings.cpp" line="+15"/>
        <source>The passcode is not correct. Please try again.</source>
        <comment>1102</comment>
        <extracomment>Service passcode screen: message box after a wrong six-digit code.</extracomment>
        <translation>Der Service-Code ist nicht richtig. Bitte versuchen Sie es noch einmal.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels printed: </source>
        <comment>1103</comment>
        <extracomment>Information screen: the first line, before the number of labels printed. Keep the space at the end.</extracomment>
        <translation>Gedruckte Etiketten: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inches printed: </source>
        <comment>1104</comment>
        <extracomment>Information screen: the second line, before the inches printed. Keep the space at the end.</extracomment>
        <translation>Gedruckte Länge in Zoll: </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program version:</source>
        <comment>1105</comment>
        <extracomment>Information screen: the third line, before the program version (a space and &quot;3.0.0.4&quot; follow).</extracomment>
        <translation>Programmversion:</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This number cannot be part of a file name. Nothing was copied.</source>
        <comment>1421</comment>
        <extracomment>Copy to USB: message box when the number holds a character that cannot be part of a file name.</extracomment>
        <translation>Diese Nummer kann nicht Teil eines Dateinamens sein. Es wurde nichts kopiert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied to the USB drive. The drive may be full or removed.</source>
        <comment>1422</comment>
        <extracomment>Copy to USB: message box when a file could not be written to the USB stick; %1 is the file&apos;s name.</extracomment>
        <translation>%1 konnte nicht auf das USB-Laufwerk kopiert werden. Das Laufwerk ist vielleicht voll oder wurde entfernt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Screenshot saved: %1</source>
        <comment>1450</comment>
        <extracomment>Any screen: short notice over the top of the screen after a screenshot was saved to the USB stick; %1 is the file&apos;s name, such as &quot;Screen 2026-12-21 14-03-22.png&quot;. One line on the screen.</extracomment>
        <translation>Bildschirmfoto gespeichert: %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No USB drive detected. The screenshot was not saved.</source>
        <comment>1451</comment>
        <extracomment>Any screen: short notice when a screenshot was asked for and no USB stick is in. One line.</extracomment>
        <translation>Kein USB-Laufwerk erkannt: Bildschirmfoto nicht gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot not saved. The USB drive may be full or removed.</source>
        <comment>1452</comment>
        <extracomment>Any screen: short notice when a screenshot could not be written to the USB stick. One line.</extracomment>
        <translation>Bildschirmfoto nicht gespeichert: Laufwerk voll oder entfernt.</translation>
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
