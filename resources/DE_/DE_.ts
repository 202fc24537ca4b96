<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Dialog130</name>
    <message>
        <location filename="../base/130.ui"/>
        <source>Sensor readout</source>
        <translation>Sensorwerte</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 1</source>
        <translation>Sensor 1</translation>
    </message>
    <message>
        <location/>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <location/>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 2</source>
        <translation>Sensor 2</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 3</source>
        <translation>Sensor 3</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 4</source>
        <translation>Sensor 4</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 5</source>
        <translation>Sensor 5</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 6</source>
        <translation>Sensor 6</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 7</source>
        <translation>Sensor 7</translation>
    </message>
    <message>
        <location/>
        <source>Analogue 1</source>
        <translation>Analogwert 1</translation>
    </message>
    <message>
        <location/>
        <source>Analogue 2</source>
        <translation>Analogwert 2</translation>
    </message>
    <message>
        <location/>
        <source>Head temperature</source>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <location/>
        <source>Cut line to leading edge</source>
        <translation>Schnitt–Vorderkante</translation>
    </message>
    <message>
        <location/>
        <source>Leading edge to print line</source>
        <translation>Vorderkante–Drucklinie</translation>
    </message>
    <message>
        <location/>
        <source>Print line to die-cut</source>
        <translation>Drucklinie–Stanzung</translation>
    </message>
    <message>
        <location/>
        <source>Die-cut to tape out</source>
        <translation>Stanzung–Bandende</translation>
    </message>
    <message>
        <location/>
        <source>Rocker steps</source>
        <translation>Schritte der Wippe</translation>
    </message>
    <message>
        <location/>
        <source>Read</source>
        <translation>Lesen</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location/>
        <source>Live</source>
        <translation>Live</translation>
    </message>
</context>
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
    <name>Dialog132</name>
    <message>
        <location filename="../base/132.ui"/>
        <source>Sensor calibration</source>
        <translation>Sensoren kalibrieren</translation>
    </message>
    <message>
        <location/>
        <source>1. Open the cover and take the tape and the ribbon out of the printer.</source>
        <translation>1. Öffnen Sie die Abdeckung und nehmen Sie Band und Farbband heraus.</translation>
    </message>
    <message>
        <location/>
        <source>2. Clean the sensor windows with a dry cloth, then close the cover.</source>
        <translation>2. Reinigen Sie die Sensorfenster trocken und schließen Sie die Abdeckung.</translation>
    </message>
    <message>
        <location/>
        <source>3. Choose the sensors to calibrate.</source>
        <translation>3. Wählen Sie die zu kalibrierenden Sensoren.</translation>
    </message>
    <message>
        <location/>
        <source>4. Press Calibrate and wait for the results.</source>
        <translation>4. Drücken Sie „Kalibrieren“ und warten Sie auf die Ergebnisse.</translation>
    </message>
    <message>
        <location/>
        <source>Sensor A</source>
        <translation>Sensor A</translation>
    </message>
    <message>
        <location/>
        <source>Sensor B</source>
        <translation>Sensor B</translation>
    </message>
    <message>
        <location/>
        <source>Sensor C</source>
        <translation>Sensor C</translation>
    </message>
    <message>
        <location/>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <location/>
        <source>Calibrate</source>
        <translation>Kalibrieren</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog133</name>
    <message>
        <location filename="../base/133.ui"/>
        <source>Geometry calibration</source>
        <translation>Geometrie kalibrieren</translation>
    </message>
    <message>
        <location/>
        <source>Cut line to leading edge</source>
        <translation>Schnitt bis Vorderkante</translation>
    </message>
    <message>
        <location/>
        <source>Leading edge to print line</source>
        <translation>Vorderkante bis Drucklinie</translation>
    </message>
    <message>
        <location/>
        <source>Print line to die-cut</source>
        <translation>Drucklinie bis Stanzung</translation>
    </message>
    <message>
        <location/>
        <source>Die-cut to tape out</source>
        <translation>Stanzung bis Bandende</translation>
    </message>
    <message>
        <location/>
        <source>Rocker steps</source>
        <translation>Schritte der Wippe</translation>
    </message>
    <message>
        <location/>
        <source>Load from:</source>
        <translation>Laden aus:</translation>
    </message>
    <message>
        <location/>
        <source>Results file</source>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <location/>
        <source>Printer</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <location/>
        <source>Defaults</source>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <location/>
        <source>Load and send</source>
        <translation>Laden und senden</translation>
    </message>
    <message>
        <location/>
        <source>Check and send</source>
        <translation>Prüfen und senden</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location/>
        <source>History</source>
        <translation>Verlauf</translation>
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
    <name>Dialog135</name>
    <message>
        <location filename="../base/135.ui"/>
        <source>Error log</source>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <location/>
        <source>Go to start</source>
        <translation>Zum Anfang</translation>
    </message>
    <message>
        <location/>
        <source>Go to end</source>
        <translation>Zum Ende</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <location/>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location/>
        <source>Show all</source>
        <translation>Alle zeigen</translation>
    </message>
    <message>
        <location/>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>Dialog136</name>
    <message>
        <location filename="../base/136.ui"/>
        <source>USB connection</source>
        <translation>USB-Verbindung</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog137</name>
    <message>
        <location filename="../base/137.ui"/>
        <source>Label preview</source>
        <translation>Etikettenvorschau</translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="vanished">OK</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog138</name>
    <message>
        <location filename="../base/138.ui"/>
        <source>Test print</source>
        <translation>Testdruck</translation>
    </message>
    <message>
        <location/>
        <source>Cell size (dots)</source>
        <translation>Zellengröße (Punkte)</translation>
    </message>
    <message>
        <location/>
        <source>Label length (steps of 300 lines)</source>
        <translation>Etikettenlänge (Schritte zu 300 Zeilen)</translation>
    </message>
    <message>
        <location/>
        <source>Single label</source>
        <translation>Ein Etikett</translation>
    </message>
    <message>
        <location/>
        <source>Continuous</source>
        <translation>Fortlaufend</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <translation>Schneiden</translation>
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
    <message>
        <location/>
        <source>Service report</source>
        <translation>Servicebericht</translation>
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
    <name>Dialog143</name>
    <message>
        <location filename="../base/143.ui"/>
        <source>Calibration history</source>
        <translation>Kalibrierverlauf</translation>
    </message>
    <message>
        <location/>
        <source>The loaded values go to the printer only with Check and send.</source>
        <translation>Geladene Werte gehen erst mit „Prüfen und senden“ an den Drucker.</translation>
    </message>
    <message>
        <location/>
        <source>Load into the fields</source>
        <translation>In die Felder laden</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>Dialog144</name>
    <message>
        <location filename="../base/144.ui"/>
        <source>Service report</source>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <location/>
        <source>Enter the ten-digit number of this visit. The report is written to the USB drive at the tenth digit.</source>
        <translation>Geben Sie die zehnstellige Nummer dieses Einsatzes ein. Der Bericht wird bei der zehnten Ziffer auf das USB-Laufwerk geschrieben.</translation>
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
        <location line="+3"/>
        <source>The passcode store of this printer cannot be read. No passcode can be accepted.</source>
        <comment>1147</comment>
        <extracomment>Service passcode screen: message box when the printer&apos;s store of the passcode cannot be read (a damaged or full internal storage); no code, not even the right one, is accepted then.</extracomment>
        <translation>Der Speicher des Service-Codes dieses Druckers kann nicht gelesen werden. Kein Service-Code kann angenommen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Too many wrong passcodes. Please wait %1 s before the next try.</source>
        <comment>1148</comment>
        <extracomment>Service passcode screen: message box after too many wrong codes in a row, and when a code is entered before the wait is over; %1 is the number of seconds to wait (1 to 300).</extracomment>
        <translation>Zu viele falsche Service-Codes. Bitte warten Sie %1 s bis zum nächsten Versuch.</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <source>Remote service certificate (SHA-256):</source>
        <comment>1112</comment>
        <extracomment>Information screen: the line above the SHA-256 fingerprint of the remote service&apos;s certificate (two lines of 16 pairs such as &quot;3A:F1:…&quot; follow), which a technician compares with the browser&apos;s.</extracomment>
        <translation>Zertifikat des Fernservice (SHA-256):</translation>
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
        <location line="+3"/>
        <source>No USB Drive Detected</source>
        <comment>1423</comment>
        <extracomment>Copy to USB: message box when no USB stick is in (the export folder cannot be made on it).</extracomment>
        <translation>Kein USB-Laufwerk gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Error Log File Found</source>
        <comment>1424</comment>
        <extracomment>Copy to USB: message box when the printer has no error log to copy.</extracomment>
        <translation>Keine Fehlerprotokolldatei gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No Diagnostics Results File Found</source>
        <comment>1425</comment>
        <extracomment>Copy to USB: message box when the printer has no diagnostics results file to copy.</extracomment>
        <translation>Keine Diagnoseergebnisdatei gefunden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Both Files Copied Successfully</source>
        <comment>1426</comment>
        <extracomment>Copy to USB: message box when the error log and the diagnostics results file are both on the stick.</extracomment>
        <translation>Beide Dateien erfolgreich kopiert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading the printer…</source>
        <comment>1460</comment>
        <extracomment>Service report screen: status line while the printer is read (one or two lines, short).</extracomment>
        <translation>Der Drucker wird gelesen…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Copying the diagnostics results file…</source>
        <comment>1461</comment>
        <extracomment>Service report screen: status line while the diagnostics results file is copied to the USB stick.</extracomment>
        <translation>Die Diagnose-Ergebnisdatei wird kopiert…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Copying the error log… %1%</source>
        <comment>1462</comment>
        <extracomment>Service report screen: status line while the error log is copied; %1 is the percentage done (0 to 100), so &quot;%1%&quot; reads &quot;45%&quot;. Write the percent sign as your language does.</extracomment>
        <translation>Das Fehlerprotokoll wird kopiert… %1 %</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Writing the report…</source>
        <comment>1463</comment>
        <extracomment>Service report screen: status line while the report&apos;s page is written.</extracomment>
        <translation>Der Bericht wird geschrieben…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Saving on the USB drive…</source>
        <comment>1464</comment>
        <extracomment>Service report screen: status line while the files are made safe on the USB stick.</extracomment>
        <translation>Auf dem USB-Laufwerk sichern…</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The service report is saved on the USB drive in the folder %1.</source>
        <comment>1465</comment>
        <extracomment>Service report screen: message box when the report is complete; %1 is its folder on the stick (&quot;HXN48 Diagnostics Files
3456789&quot;).</extracomment>
        <translation>Der Servicebericht ist auf dem USB-Laufwerk im Ordner %1 gespeichert.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>No USB drive detected. No report was saved.</source>
        <comment>1466</comment>
        <extracomment>Service report screen: message box when no USB stick is in.</extracomment>
        <translation>Kein USB-Laufwerk gefunden. Es wurde kein Bericht gespeichert.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The report could not be written to the USB drive. The drive may be full or removed. No report was saved.</source>
        <comment>1467</comment>
        <extracomment>Service report screen: message box when the report could not be written to the USB stick.</extracomment>
        <translation>Der Bericht konnte nicht auf das USB-Laufwerk geschrieben werden. Das Laufwerk ist vielleicht voll oder wurde entfernt. Es wurde kein Bericht gespeichert.</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>en</source>
        <comment>1470</comment>
        <extracomment>Service report (a web page on the USB stick): the page&apos;s language code for the browser, such as &quot;en&quot;, &quot;de&quot; or &quot;ja&quot;. Not shown.</extracomment>
        <translation>de</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Service report</source>
        <comment>1471</comment>
        <extracomment>Service report: the page&apos;s title and first heading.</extracomment>
        <translation>Servicebericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Report number</source>
        <comment>1472</comment>
        <extracomment>Service report: the name of the row with the ten-digit number typed for the visit.</extracomment>
        <translation>Berichtsnummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Date and time</source>
        <comment>1473</comment>
        <extracomment>Service report: the name of the row with the date and time of the report.</extracomment>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer</source>
        <comment>1474</comment>
        <extracomment>Service report: the heading of the printer&apos;s identity.</extracomment>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Model</source>
        <comment>1475</comment>
        <extracomment>Service report: the printer&apos;s model name (&quot;QRL48&quot;).</extracomment>
        <translation>Modell</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Serial number</source>
        <comment>1476</comment>
        <extracomment>Service report: the printer&apos;s serial number.</extracomment>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Firmware version</source>
        <comment>1477</comment>
        <extracomment>Service report: the version of the printer&apos;s firmware.</extracomment>
        <translation>Firmware-Version</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printer software version</source>
        <comment>1478</comment>
        <extracomment>Service report: the version of the printer&apos;s own user-interface software.</extracomment>
        <translation>Version der Druckersoftware</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Diagnostics program version</source>
        <comment>1479</comment>
        <extracomment>Service report: the version of this service and diagnostics program.</extracomment>
        <translation>Version des Diagnoseprogramms</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lifetime counters</source>
        <comment>1480</comment>
        <extracomment>Service report: the heading of the printer&apos;s two lifetime counters.</extracomment>
        <translation>Lebensdauerzähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Counter</source>
        <comment>1481</comment>
        <extracomment>Service report, lifetime counters: the header of the column of the counters&apos; names.</extracomment>
        <translation>Zähler</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Now</source>
        <comment>1482</comment>
        <extracomment>Service report, lifetime counters: the header of the column of the counters&apos; values now.</extracomment>
        <translation>Jetzt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Change since the last report</source>
        <comment>1483</comment>
        <extracomment>Service report, lifetime counters: the header of the column of how much each counter has grown since this printer&apos;s last report.</extracomment>
        <translation>Änderung seit dem letzten Bericht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels printed</source>
        <comment>1484</comment>
        <extracomment>Service report, lifetime counters: the first counter, the labels the printer has printed.</extracomment>
        <translation>Gedruckte Etiketten</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Dot lines printed</source>
        <comment>1485</comment>
        <extracomment>Service report, lifetime counters: the second counter, the dot lines the print head has printed.</extracomment>
        <translation>Gedruckte Punktzeilen</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The last report of this printer: %1, number %2.</source>
        <comment>1486</comment>
        <extracomment>Service report, under the counters: %1 is the date and time of this printer&apos;s last report, %2 its ten-digit number.</extracomment>
        <translation>Letzter Bericht dieses Druckers: %1, Nummer %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>This is the first report of this printer, so there is no change to show.</source>
        <comment>1487</comment>
        <extracomment>Service report, under the counters, when this printer has had no report on this device before.</extracomment>
        <translation>Dies ist der erste Bericht dieses Druckers, daher gibt es keine Änderung.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Geometry</source>
        <comment>1488</comment>
        <extracomment>Service report: the heading of the engine geometry record (as on the geometry calibration screen).</extracomment>
        <translation>Geometrie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Cut line to leading edge</source>
        <comment>1489</comment>
        <extracomment>Service report, geometry: the first value (as on the geometry calibration screen).</extracomment>
        <translation>Schnitt bis Vorderkante</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leading edge to print line</source>
        <comment>1490</comment>
        <extracomment>Service report, geometry: the second value.</extracomment>
        <translation>Vorderkante bis Drucklinie</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print line to die-cut</source>
        <comment>1491</comment>
        <extracomment>Service report, geometry: the third value.</extracomment>
        <translation>Drucklinie bis Stanzung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die-cut to tape out</source>
        <comment>1492</comment>
        <extracomment>Service report, geometry: the fourth value.</extracomment>
        <translation>Stanzung bis Bandende</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rocker steps</source>
        <comment>1493</comment>
        <extracomment>Service report, geometry: the fifth value.</extracomment>
        <translation>Schritte der Wippe</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Words 6 to 12</source>
        <comment>1494</comment>
        <extracomment>Service report, geometry: the row of the record&apos;s seven further numbers, words 6 to 12.</extracomment>
        <translation>Wörter 6 bis 12</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensors</source>
        <comment>1495</comment>
        <extracomment>Service report: the heading of the sensors as they were read for the report.</extracomment>
        <translation>Sensoren</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sensor %1</source>
        <comment>1496</comment>
        <extracomment>Service report, sensors: the name of one of the seven sensors (as on the sensor readout screen); %1 is its number, 1 to 7.</extracomment>
        <translation>Sensor %1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>On</source>
        <comment>1497</comment>
        <extracomment>Service report, sensors: a sensor&apos;s state (as on the sensor readout screen).</extracomment>
        <translation>Ein</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Off</source>
        <comment>1498</comment>
        <extracomment>Service report, sensors: a sensor&apos;s state (as on the sensor readout screen).</extracomment>
        <translation>Aus</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>State word</source>
        <comment>1499</comment>
        <extracomment>Service report, sensors: the row of the sensors&apos; state bits as one hexadecimal number.</extracomment>
        <translation>Zustandswort</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analogue 1</source>
        <comment>1500</comment>
        <extracomment>Service report, sensors: the first analogue reading (as on the sensor readout screen).</extracomment>
        <translation>Analogwert 1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Analogue 2</source>
        <comment>1501</comment>
        <extracomment>Service report, sensors: the second analogue reading (as on the sensor readout screen).</extracomment>
        <translation>Analogwert 2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Head temperature</source>
        <comment>1502</comment>
        <extracomment>Service report, sensors: the print head&apos;s temperature (as on the sensor readout screen).</extracomment>
        <translation>Kopftemperatur</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Value</source>
        <comment>1503</comment>
        <extracomment>Service report, sensors: the header of the column of the readings in their units.</extracomment>
        <translation>Wert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Raw word</source>
        <comment>1504</comment>
        <extracomment>Service report, sensors: the header of the column of the readings as the printer gives them, before scaling.</extracomment>
        <translation>Rohwert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration history</source>
        <comment>1505</comment>
        <extracomment>Service report: the heading of the record of the geometry calibrations sent to the printer.</extracomment>
        <translation>Kalibrierverlauf</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No geometry calibration has been recorded on this printer.</source>
        <comment>1506</comment>
        <extracomment>Service report, calibration history: the line when there is no calibration to list.</extracomment>
        <translation>Auf diesem Drucker ist keine Geometrie-Kalibrierung aufgezeichnet.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Time</source>
        <comment>1507</comment>
        <extracomment>Service report, calibration history: the header of the column of when each record was sent.</extracomment>
        <translation>Zeit</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Source</source>
        <comment>1508</comment>
        <extracomment>Service report, calibration history: the header of the column of where the values came from (as on the calibration history screen: Printer, Results file, Defaults, Typed, From the history).</extracomment>
        <translation>Quelle</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Values before</source>
        <comment>1509</comment>
        <extracomment>Service report, calibration history: the header of the column of the printer&apos;s five values before the record was sent.</extracomment>
        <translation>Werte vorher</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Values sent</source>
        <comment>1510</comment>
        <extracomment>Service report, calibration history: the header of the column of the five values sent.</extracomment>
        <translation>Gesendete Werte</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Error log</source>
        <comment>1511</comment>
        <extracomment>Service report: the heading of the error log&apos;s last lines.</extracomment>
        <translation>Fehlerprotokoll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The last %1 of the error log&apos;s %2 lines, the newest last.</source>
        <comment>1512</comment>
        <extracomment>Service report, error log: %1 is the number of lines shown, %2 the number of lines in the whole log.</extracomment>
        <translation>Die letzten %1 der %2 Zeilen des Fehlerprotokolls, die neueste zuletzt.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no error log on this printer.</source>
        <comment>1513</comment>
        <extracomment>Service report, error log: the line when the printer has no error log file.</extracomment>
        <translation>Auf diesem Drucker gibt es kein Fehlerprotokoll.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The error log has no lines.</source>
        <comment>1514</comment>
        <extracomment>Service report, error log: the line when the error log file has no lines.</extracomment>
        <translation>Das Fehlerprotokoll hat keine Zeilen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Messages in these lines</source>
        <comment>1515</comment>
        <extracomment>Service report, error log: the heading of the table that counts the lines shown per message.</extracomment>
        <translation>Meldungen in diesen Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines</source>
        <comment>1516</comment>
        <extracomment>Service report, error log: the header of the column with the number of lines of each message.</extracomment>
        <translation>Zeilen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Message</source>
        <comment>1517</comment>
        <extracomment>Service report, error log: the header of the column of the messages.</extracomment>
        <translation>Meldung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>A line&apos;s message is its text after the date and time; lines with the same message are counted together.</source>
        <comment>1518</comment>
        <extracomment>Service report, error log: the note under the table of messages, which says how lines are grouped.</extracomment>
        <translation>Die Meldung einer Zeile ist ihr Text nach Datum und Uhrzeit; Zeilen mit derselben Meldung werden zusammen gezählt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Files in this folder</source>
        <comment>1519</comment>
        <extracomment>Service report: the heading of the list of the files copied beside the report.</extracomment>
        <translation>Dateien in diesem Ordner</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>File</source>
        <comment>1520</comment>
        <extracomment>Service report, files: the header of the column of the files&apos; names.</extracomment>
        <translation>Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Size in bytes</source>
        <comment>1521</comment>
        <extracomment>Service report, files: the header of the column of the files&apos; sizes.</extracomment>
        <translation>Größe in Bytes</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>There is no diagnostics results file on this printer.</source>
        <comment>1522</comment>
        <extracomment>Service report, files: the line when the printer has no diagnostics results file to copy.</extracomment>
        <translation>Auf diesem Drucker gibt es keine Diagnose-Ergebnisdatei.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>The SHA-256 checksum of every file of this folder is in the file SHA256SUMS.</source>
        <comment>1523</comment>
        <extracomment>Service report, files: the last line; SHA256SUMS is a file name and stays as it is.</extracomment>
        <translation>Die SHA-256-Prüfsumme jeder Datei dieses Ordners steht in der Datei SHA256SUMS.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The printer did not answer while this report was taken. A value shown as - could not be read.</source>
        <comment>1524</comment>
        <extracomment>Service report: the line above the figures when the printer did not answer while it was read.</extracomment>
        <translation>Der Drucker hat nicht geantwortet, während dieser Bericht erstellt wurde. Ein als - angezeigter Wert konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Some values could not be read from the printer. They are shown as -.</source>
        <comment>1525</comment>
        <extracomment>Service report: the line above the figures when some of the printer&apos;s reads failed.</extracomment>
        <translation>Einige Werte konnten nicht vom Drucker gelesen werden. Sie werden als - angezeigt.</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Cut line to leading edge is out of tolerance.</source>
        <comment>1106</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;cut line to leading edge&quot; is outside its tolerance.</extracomment>
        <translation>Schnitt bis Vorderkante liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Leading edge to print line is out of tolerance.</source>
        <comment>1107</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;leading edge to print line&quot; is outside its tolerance.</extracomment>
        <translation>Vorderkante bis Drucklinie liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Print line to die-cut is out of tolerance.</source>
        <comment>1108</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;print line to die-cut&quot; is outside its tolerance.</extracomment>
        <translation>Drucklinie bis Stanzung liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Die-cut to tape out is out of tolerance.</source>
        <comment>1109</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;die-cut to tape out&quot; is outside its tolerance.</extracomment>
        <translation>Stanzung bis Bandende liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rocker steps are out of tolerance.</source>
        <comment>1110</comment>
        <extracomment>Geometry calibration screen: message box when the rocker step count is outside its tolerance.</extracomment>
        <translation>Die Schritte der Wippe liegen außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>All values are within tolerance and have been sent to the printer.</source>
        <comment>1111</comment>
        <extracomment>Geometry calibration screen: message box when all five values passed the check and went to the printer.</extracomment>
        <translation>Alle Werte liegen innerhalb der Toleranz und wurden an den Drucker gesendet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Calibrating…</source>
        <comment>1118</comment>
        <extracomment>Sensor calibration screen: status line while the printer calibrates (one line, short).</extracomment>
        <translation>Kalibrierung läuft…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration done.</source>
        <comment>1119</comment>
        <extracomment>Sensor calibration screen: status line when the calibration has succeeded (one line, short).</extracomment>
        <translation>Kalibrierung fertig.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed.</source>
        <comment>1120</comment>
        <extracomment>Sensor calibration screen: status line when the calibration has failed (one line, short).</extracomment>
        <translation>Kalibrierung misslungen.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor C calibrated</source>
        <comment>1121</comment>
        <extracomment>Sensor calibration screen: result line of the third sensor (check box &quot;Sensor C&quot;), calibrated.</extracomment>
        <translation>Sensor C kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor C not calibrated</source>
        <comment>1122</comment>
        <extracomment>Sensor calibration screen: result line of the third sensor (check box &quot;Sensor C&quot;), not calibrated.</extracomment>
        <translation>Sensor C nicht kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor B calibrated</source>
        <comment>1123</comment>
        <extracomment>Sensor calibration screen: result line of the second sensor (check box &quot;Sensor B&quot;), calibrated.</extracomment>
        <translation>Sensor B kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor B not calibrated</source>
        <comment>1124</comment>
        <extracomment>Sensor calibration screen: result line of the second sensor (check box &quot;Sensor B&quot;), not calibrated.</extracomment>
        <translation>Sensor B nicht kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor A calibrated</source>
        <comment>1125</comment>
        <extracomment>Sensor calibration screen: result line of the first sensor (check box &quot;Sensor A&quot;), calibrated.</extracomment>
        <translation>Sensor A kalibriert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor A not calibrated</source>
        <comment>1126</comment>
        <extracomment>Sensor calibration screen: result line of the first sensor (check box &quot;Sensor A&quot;), not calibrated.</extracomment>
        <translation>Sensor A nicht kalibriert</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer</source>
        <comment>1431</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were loaded from the printer.</extracomment>
        <translation>Drucker</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Results file</source>
        <comment>1432</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were loaded from the diagnostics results file.</extracomment>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Defaults</source>
        <comment>1433</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were the defaults of the settings file.</extracomment>
        <translation>Vorgaben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Typed</source>
        <comment>1434</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were typed into the fields.</extracomment>
        <translation>Eingegeben</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the history</source>
        <comment>1435</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were an earlier entry of this history.</extracomment>
        <translation>Aus dem Verlauf</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1   %2
%3   (before: %4)</source>
        <comment>1436</comment>
        <extracomment>Calibration history screen: one entry of the list, two lines. %1 is the date and time (2024-05-01 10:22), %2 the source (one of the five texts above), %3 the five values sent, %4 the five values the printer had before (each &quot;121 1449 2250 280 52&quot;). Keep the line break.</extracomment>
        <translation>%1   %2
%3   (vorher: %4)</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No calibration has been sent yet.</source>
        <comment>1437</comment>
        <extracomment>Calibration history screen: the line under the empty list when no record has been sent yet.</extracomment>
        <translation>Es wurde noch keine Kalibrierung gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values have not been sent to the printer: a value is out of tolerance.</source>
        <comment>1130</comment>
        <extracomment>Geometry calibration screen: message box after the per-value messages; nothing was sent.</extracomment>
        <translation>Die Werte wurden nicht an den Drucker gesendet: Ein Wert liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+16"/>
        <source>Next label in %1 s</source>
        <comment>1531</comment>
        <extracomment>Test print screen: status during the pause between two labels of a continuous run; %1 is the number of whole seconds left (5 down to 1).</extracomment>
        <translation>Nächstes Etikett in %1 s</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Couldn&apos;t create bitmap<byte value="xd"/>
Shutting down...<byte value="xd"/>
Try again.</source>
        <comment>1530</comment>
        <extracomment>Test print screen: message box when the label&apos;s image cannot be made (no memory); the screen closes after it. Three lines, as in the English: each line but the last ends in a carriage return and a line feed.</extracomment>
        <translation>Bitmap konnte nicht erstellt werden<byte value="xd"/>
Wird beendet...<byte value="xd"/>
Bitte erneut versuchen.</translation>
    </message>
    <message>
        <location line="+9"/>
        <source>– device removed</source>
        <comment>1129</comment>
        <extracomment>USB connection screen: the status field after a device has been removed. It follows the device&apos;s name and a space (&quot;COM5 – device removed&quot;), as the text of a device connected does.</extracomment>
        <translation>– Gerät entfernt</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>USB device %1:%2</source>
        <comment>1532</comment>
        <extracomment>USB connection screen: the name of a device that has none of its own, from its USB vendor and product IDs (%1 and %2, four hexadecimal digits each: &quot;USB device 046d:c52b&quot;). Keep the colon.</extracomment>
        <translation>USB-Gerät %1:%2</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Unknown device</source>
        <comment>1533</comment>
        <extracomment>USB connection screen: the name of a device that has neither a name nor USB IDs.</extracomment>
        <translation>Unbekanntes Gerät</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>1234567890QWERTYUIOPASDFGHJKL-ZXCVBNM.:/</source>
        <comment>1535</comment>
        <extracomment>Error log screen, the search&apos;s on-screen keyboard: the characters of its first page, 40 keys in four rows of ten, row by row: the digits, then the letters as your language&apos;s keyboard lays them out, with the signs a log line holds. Only characters of Windows-1252, no space; every character of the English pages must stay on one of the two pages.</extracomment>
        <translation>1234567890QWERTZUIOPASDFGHJKLÖYXCVBNMÄÜß</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>1234567890ÄÖÜßÉÈÊÀÂÇÁÍÓÚÑÅØÆŒÔ()_#%+=,°€</source>
        <comment>1536</comment>
        <extracomment>Error log screen, the search&apos;s on-screen keyboard: the characters of its second page, 40 keys in four rows of ten: the digits, then the accented letters and further signs of Windows-1252 (those your first page holds may give their place to signs it left out).</extracomment>
        <translation>1234567890-.:/ÉÈÊÀÂÇÁÍÓÚÑÅØÆŒÔ()_#%+=,°€</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ABC</source>
        <comment>1537</comment>
        <extracomment>Error log screen, the search&apos;s on-screen keyboard: the page key&apos;s text while it turns to the first page (one to four characters of it).</extracomment>
        <translation>ABC</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>ÄÖÜ</source>
        <comment>1538</comment>
        <extracomment>Error log screen, the search&apos;s on-screen keyboard: the page key&apos;s text while it turns to the second page (one to four characters of it).</extracomment>
        <translation>-.:/</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Analogue 1</source>
        <comment>1312</comment>
        <extracomment>Sensor readout, live trace: the legend&apos;s name of the first analogue reading (as &quot;Analogue 1&quot; in the list of readings beside the trace). Short.</extracomment>
        <translation>Analogwert 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analogue 2</source>
        <comment>1313</comment>
        <extracomment>Sensor readout, live trace: the legend&apos;s name of the second analogue reading (as &quot;Analogue 2&quot; in the list of readings beside the trace). Short.</extracomment>
        <translation>Analogwert 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <comment>1314</comment>
        <extracomment>Sensor readout, live trace: a text under the time axis; %1 is a number of seconds before the newest reading (&quot;−60&quot;, &quot;−45&quot; … &quot;0&quot;). Very short.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <location line="-67"/>
        <source>Ready</source>
        <comment>1113</comment>
        <extracomment>Test print screen: status while no label is printing.</extracomment>
        <translation>Bereit</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing one label</source>
        <comment>1114</comment>
        <extracomment>Test print screen: status while one label prints.</extracomment>
        <translation>Ein Etikett wird gedruckt</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing continuously</source>
        <comment>1115</comment>
        <extracomment>Test print screen: status while labels print one after another until Stop.</extracomment>
        <translation>Fortlaufender Druck</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label </source>
        <comment>1116</comment>
        <extracomment>Test print screen: the label counter of a continuous run; the label&apos;s number follows directly, so end with a space (&quot;Label 3&quot;).</extracomment>
        <translation>Etikett </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <comment>1117</comment>
        <extracomment>Test print screen: status after Stop until the current label has ended.</extracomment>
        <translation>Wird angehalten</translation>
    </message>
    <message>
        <location line="+62"/>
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
        <location line="-56"/>
        <source>Plug a USB device in or pull one out.</source>
        <comment>1127</comment>
        <extracomment>USB connection screen: the status field when the screen opens, before any device has come or gone.</extracomment>
        <translation>Stecken Sie ein USB-Gerät ein oder ziehen Sie eines ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>– device connected</source>
        <comment>1128</comment>
        <extracomment>USB connection screen: the status field after a device has arrived. It follows the device&apos;s name and a space (&quot;COM5 – device connected&quot;).</extracomment>
        <translation>– Gerät angeschlossen</translation>
    </message>
    <message>
        <source>Device removed.</source>
        <comment>1129</comment>
        <extracomment>USB connection screen: the status field after a device has been removed.</extracomment>
        <translation type="vanished">Gerät entfernt.</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Reading…</source>
        <comment>1140</comment>
        <extracomment>Error log screen: the first line of the status beside the buttons while the log is still being read.</extracomment>
        <translation>Wird gelesen …</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines: %1</source>
        <comment>1141</comment>
        <extracomment>Error log screen: the number of lines listed so far (%1, digits only).</extracomment>
        <translation>Zeilen: %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Searching…</source>
        <comment>1145</comment>
        <extracomment>Error log screen: the first line beside the search field while the lines holding the text are still being searched for.</extracomment>
        <translation>Wird gesucht …</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Matches: %1</source>
        <comment>1146</comment>
        <extracomment>Error log screen: beside the search field, the number of lines found so far that hold the text (%1, digits only).</extracomment>
        <translation>Treffer: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Saving the screenshot…</source>
        <comment>1453</comment>
        <extracomment>Any screen: short notice from the moment a screenshot is taken until its file is on the USB stick. One line.</extracomment>
        <translation>Bildschirmfoto wird gespeichert…</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>no printer: emulated values</source>
        <comment>1600</comment>
        <extracomment>Every screen: a short line at the right of the title while no printer driver was found and the printer&apos;s values shown are made up by the program (keep it short: about 30 characters).</extracomment>
        <translation>kein Drucker: emulierte Werte</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>printer not answering</source>
        <comment>1601</comment>
        <extracomment>Every screen: a short line at the right of the title while the printer does not answer (about 30 characters).</extracomment>
        <translation>Drucker antwortet nicht</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>reading the printer...</source>
        <comment>1602</comment>
        <extracomment>Every screen: a short line at the right of the title while the screen waits for the printer&apos;s answer (about 30 characters).</extracomment>
        <translation>Drucker wird gelesen...</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No label was printed: the printer is not connected or did not answer.</source>
        <comment>1603</comment>
        <extracomment>Test print: message box when the label could not be printed because no printer answered.</extracomment>
        <translation>Es wurde kein Etikett gedruckt: Der Drucker ist nicht verbunden oder hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The keyboard layout was not set: the printer is not connected or did not answer.</source>
        <comment>1604</comment>
        <extracomment>Keyboard layout screen: message box when the layout could not be sent to the printer&apos;s keyboard.</extracomment>
        <translation>Das Tastaturlayout wurde nicht eingestellt: Der Drucker ist nicht verbunden oder hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>The values have not been sent to the printer: the printer is not connected or did not answer.</source>
        <comment>1605</comment>
        <extracomment>Engine geometry calibration: message box when the values could not be sent to the printer.</extracomment>
        <translation>Die Werte wurden nicht an den Drucker gesendet: Der Drucker ist nicht verbunden oder hat nicht geantwortet.</translation>
    </message>
    <message>
        <location line="+7"/>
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
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2.</source>
        <comment>61720</comment>
        <extracomment>Any screen: message box when a file cannot be read. %1 is the file&apos;s name, %2 the cause (one of the texts below).</extracomment>
        <translation>%1 konnte nicht gelesen werden: %2.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not exist</source>
        <comment>61721</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file is not there.</extracomment>
        <translation>Die Datei ist nicht vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder does not exist</source>
        <comment>61722</comment>
        <extracomment>The cause in the file message (%2 of 61720): a folder on the file&apos;s path is not there.</extracomment>
        <translation>Der Ordner ist nicht vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is not valid</source>
        <comment>61723</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file&apos;s name cannot be used.</extracomment>
        <translation>Der Name ist ungültig</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access is denied</source>
        <comment>61724</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file may not be read.</extracomment>
        <translation>Der Zugriff wurde verweigert</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program is using the file</source>
        <comment>61725</comment>
        <extracomment>The cause in the file message (%2 of 61720): another program holds the file.</extracomment>
        <translation>Ein anderes Programm verwendet die Datei</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file already exists</source>
        <comment>61726</comment>
        <extracomment>The cause in the file message (%2 of 61720): a file of that name is there already.</extracomment>
        <translation>Die Datei ist bereits vorhanden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder is not empty</source>
        <comment>61727</comment>
        <extracomment>The cause in the file message (%2 of 61720): a folder still holds files.</extracomment>
        <translation>Der Ordner ist nicht leer</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the storage is full</source>
        <comment>61728</comment>
        <extracomment>The cause in the file message (%2 of 61720): no room left on the storage.</extracomment>
        <translation>Der Speicher ist voll</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the storage could not be read or written</source>
        <comment>61729</comment>
        <extracomment>The cause in the file message (%2 of 61720): the storage failed.</extracomment>
        <translation>Der Speicher konnte nicht gelesen oder beschrieben werden</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cause is not known</source>
        <comment>61730</comment>
        <extracomment>The cause in the file message (%2 of 61720): no cause was reported.</extracomment>
        <translation>Die Ursache ist unbekannt</translation>
    </message>
</context>
</TS>
