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
        <location/>
        <source>OK</source>
        <translation>OK</translation>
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
        <location line="+4"/>
        <source>Cut line to leading edge is out of tolerance.</source>
        <comment>1106</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;cut line to leading edge&quot; is outside its tolerance.</extracomment>
        <translation>Schnitt bis Vorderkante liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leading edge to print line is out of tolerance.</source>
        <comment>1107</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;leading edge to print line&quot; is outside its tolerance.</extracomment>
        <translation>Vorderkante bis Drucklinie liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print line to die-cut is out of tolerance.</source>
        <comment>1108</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;print line to die-cut&quot; is outside its tolerance.</extracomment>
        <translation>Drucklinie bis Stanzung liegt außerhalb der Toleranz.</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+2"/>
        <source>All values are within tolerance and have been sent to the printer.</source>
        <comment>1111</comment>
        <extracomment>Geometry calibration screen: message box when all five values passed the check and went to the printer.</extracomment>
        <translation>Alle Werte liegen innerhalb der Toleranz und wurden an den Drucker gesendet.</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+2"/>
        <source>Results file</source>
        <comment>1432</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were loaded from the diagnostics results file.</extracomment>
        <translation>Ergebnisdatei</translation>
    </message>
    <message>
        <location line="+2"/>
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
        <location line="+29"/>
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
        <location line="-32"/>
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
        <location line="+27"/>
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
        <location line="-28"/>
        <source>Plug a USB device in or pull one out.</source>
        <comment>1127</comment>
        <extracomment>USB connection screen: the status field when the screen opens, before any device has come or gone.</extracomment>
        <translation>Stecken Sie ein USB-Gerät ein oder ziehen Sie eines ab.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>– device connected</source>
        <comment>1128</comment>
        <extracomment>USB connection screen: the status field after a device has arrived. It follows the device&apos;s name and a space (&quot;COM5 – device connected&quot;), or a space alone when the device has no name.</extracomment>
        <translation>– Gerät angeschlossen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device removed.</source>
        <comment>1129</comment>
        <extracomment>USB connection screen: the status field after a device has been removed.</extracomment>
        <translation>Gerät entfernt.</translation>
    </message>
    <message>
        <location line="+3"/>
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
        <location line="+21"/>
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
