<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>Dialog130</name>
    <message>
        <location filename="../base/130.ui"/>
        <source>Sensor readout</source>
        <translation>センサー値</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 1</source>
        <translation>センサー1</translation>
    </message>
    <message>
        <location/>
        <source>On</source>
        <translation>オン</translation>
    </message>
    <message>
        <location/>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 2</source>
        <translation>センサー2</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 3</source>
        <translation>センサー3</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 4</source>
        <translation>センサー4</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 5</source>
        <translation>センサー5</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 6</source>
        <translation>センサー6</translation>
    </message>
    <message>
        <location/>
        <source>Sensor 7</source>
        <translation>センサー7</translation>
    </message>
    <message>
        <location/>
        <source>Analogue 1</source>
        <translation>アナログ値1</translation>
    </message>
    <message>
        <location/>
        <source>Analogue 2</source>
        <translation>アナログ値2</translation>
    </message>
    <message>
        <location/>
        <source>Head temperature</source>
        <translation>ヘッド温度</translation>
    </message>
    <message>
        <location/>
        <source>Cut line to leading edge</source>
        <translation>カット線～先端</translation>
    </message>
    <message>
        <location/>
        <source>Leading edge to print line</source>
        <translation>先端～印字線</translation>
    </message>
    <message>
        <location/>
        <source>Print line to die-cut</source>
        <translation>印字線～ダイカット</translation>
    </message>
    <message>
        <location/>
        <source>Die-cut to tape out</source>
        <translation>ダイカット～排出口</translation>
    </message>
    <message>
        <location/>
        <source>Rocker steps</source>
        <translation>ロッカーステップ数</translation>
    </message>
    <message>
        <location/>
        <source>Read</source>
        <translation>読み取り</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location/>
        <source>Live</source>
        <translation>ライブ</translation>
    </message>
</context>
<context>
    <name>Dialog131</name>
    <message>
        <location filename="../base/131.ui"/>
        <source>Keyboard layout</source>
        <translation>キーボード配列</translation>
    </message>
    <message>
        <location/>
        <source>English (US)</source>
        <translation>英語（米国）</translation>
    </message>
    <message>
        <location/>
        <source>English (UK)</source>
        <translation>英語（英国）</translation>
    </message>
    <message>
        <location/>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <location/>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <location/>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <location/>
        <source>Italian</source>
        <translation>イタリア語</translation>
    </message>
    <message>
        <location/>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <location/>
        <source>Try the keyboard here:</source>
        <translation>キーボードの試し打ち：</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog132</name>
    <message>
        <location filename="../base/132.ui"/>
        <source>Sensor calibration</source>
        <translation>センサー校正</translation>
    </message>
    <message>
        <location/>
        <source>1. Open the cover and take the tape and the ribbon out of the printer.</source>
        <translation>1. カバーを開け、テープとリボンをプリンターから取り出してください。</translation>
    </message>
    <message>
        <location/>
        <source>2. Clean the sensor windows with a dry cloth, then close the cover.</source>
        <translation>2. センサー窓を乾いた布で清掃し、カバーを閉じてください。</translation>
    </message>
    <message>
        <location/>
        <source>3. Choose the sensors to calibrate.</source>
        <translation>3. 校正するセンサーを選んでください。</translation>
    </message>
    <message>
        <location/>
        <source>4. Press Calibrate and wait for the results.</source>
        <translation>4. 「校正」を押し、結果が表示されるまでお待ちください。</translation>
    </message>
    <message>
        <location/>
        <source>Sensor A</source>
        <translation>センサーA</translation>
    </message>
    <message>
        <location/>
        <source>Sensor B</source>
        <translation>センサーB</translation>
    </message>
    <message>
        <location/>
        <source>Sensor C</source>
        <translation>センサーC</translation>
    </message>
    <message>
        <location/>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <location/>
        <source>Calibrate</source>
        <translation>校正</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog133</name>
    <message>
        <location filename="../base/133.ui"/>
        <source>Geometry calibration</source>
        <translation>位置校正</translation>
    </message>
    <message>
        <location/>
        <source>Cut line to leading edge</source>
        <translation>カット線～
先端</translation>
    </message>
    <message>
        <location/>
        <source>Leading edge to print line</source>
        <translation>先端～
印字線</translation>
    </message>
    <message>
        <location/>
        <source>Print line to die-cut</source>
        <translation>印字線～
ダイカット</translation>
    </message>
    <message>
        <location/>
        <source>Die-cut to tape out</source>
        <translation>ダイカット～
排出口</translation>
    </message>
    <message>
        <location/>
        <source>Rocker steps</source>
        <translation>ロッカー
ステップ数</translation>
    </message>
    <message>
        <location/>
        <source>Load from:</source>
        <translation>読み込み元：</translation>
    </message>
    <message>
        <location/>
        <source>Results file</source>
        <translation>結果ファイル</translation>
    </message>
    <message>
        <location/>
        <source>Printer</source>
        <translation>プリンター</translation>
    </message>
    <message>
        <location/>
        <source>Defaults</source>
        <translation>既定値</translation>
    </message>
    <message>
        <location/>
        <source>Load and send</source>
        <translation>読み込んで送信</translation>
    </message>
    <message>
        <location/>
        <source>Check and send</source>
        <translation>確認して送信</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <location/>
        <source>History</source>
        <translation>履歴</translation>
    </message>
</context>
<context>
    <name>Dialog134</name>
    <message>
        <location filename="../base/134.ui"/>
        <source>Service passcode</source>
        <translation>サービスコード</translation>
    </message>
    <message>
        <location/>
        <source>Enter the six-digit service passcode to unlock calibration, test printing and export.</source>
        <translation>校正、テスト印刷、USBへのコピーを行うには、6桁のサービスコードを入力してください。</translation>
    </message>
    <message>
        <location/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog135</name>
    <message>
        <location filename="../base/135.ui"/>
        <source>Error log</source>
        <translation>エラー履歴</translation>
    </message>
    <message>
        <location/>
        <source>Go to start</source>
        <translation>先頭へ</translation>
    </message>
    <message>
        <location/>
        <source>Go to end</source>
        <translation>末尾へ</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog136</name>
    <message>
        <location filename="../base/136.ui"/>
        <source>USB connection</source>
        <translation>USB接続</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog137</name>
    <message>
        <location filename="../base/137.ui"/>
        <source>Label preview</source>
        <translation>ラベルのプレビュー</translation>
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
        <translation>テスト印刷</translation>
    </message>
    <message>
        <location/>
        <source>Cell size (dots)</source>
        <translation>セルサイズ（ドット）</translation>
    </message>
    <message>
        <location/>
        <source>Label length (steps of 300 lines)</source>
        <translation>ラベル長（300ライン単位）</translation>
    </message>
    <message>
        <location/>
        <source>Single label</source>
        <translation>1枚</translation>
    </message>
    <message>
        <location/>
        <source>Continuous</source>
        <translation>連続</translation>
    </message>
    <message>
        <location/>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <location/>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <location/>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <location/>
        <source>Cut</source>
        <translation>カット</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog139</name>
    <message>
        <location filename="../base/139.ui"/>
        <source>Service and diagnostics</source>
        <translation>サービス・診断</translation>
    </message>
    <message>
        <location/>
        <source>Sensor readout</source>
        <translation>センサー値</translation>
    </message>
    <message>
        <location/>
        <source>Error log</source>
        <translation>エラー履歴</translation>
    </message>
    <message>
        <location/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location/>
        <source>Keyboard layout</source>
        <translation>キーボード配列</translation>
    </message>
    <message>
        <location/>
        <source>USB connection</source>
        <translation>USB接続</translation>
    </message>
    <message>
        <location/>
        <source>Service passcode</source>
        <translation>サービスコード</translation>
    </message>
    <message>
        <location/>
        <source>Sensor calibration</source>
        <translation>センサー校正</translation>
    </message>
    <message>
        <location/>
        <source>Geometry calibration</source>
        <translation>位置校正</translation>
    </message>
    <message>
        <location/>
        <source>Test print</source>
        <translation>テスト印刷</translation>
    </message>
    <message>
        <location/>
        <source>Copy to USB</source>
        <translation>USBにコピー</translation>
    </message>
    <message>
        <location/>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>Dialog140</name>
    <message>
        <location filename="../base/140.ui"/>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog142</name>
    <message>
        <location filename="../base/142.ui"/>
        <source>Copy to USB</source>
        <translation>USBにコピー</translation>
    </message>
    <message>
        <location/>
        <source>Enter the ten-digit number for the exported file names. The export starts at the tenth digit.</source>
        <translation>ファイル名に使う10桁の番号を入力してください。10桁目でコピーが始まります。</translation>
    </message>
    <message>
        <location/>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>Dialog143</name>
    <message>
        <location filename="../base/143.ui"/>
        <source>Calibration history</source>
        <translation>校正履歴</translation>
    </message>
    <message>
        <location/>
        <source>The loaded values go to the printer only with Check and send.</source>
        <translation>読み込んだ値は「確認して送信」でプリンターに送信されます。</translation>
    </message>
    <message>
        <location/>
        <source>Load into the fields</source>
        <translation>入力欄に読み込む</translation>
    </message>
    <message>
        <location/>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>StringTable</name>
    <message>
        <location filename="../base/strings.cpp" line="+15"/>
        <source>The passcode is not correct. Please try again.</source>
        <comment>1102</comment>
        <extracomment>Service passcode screen: message box after a wrong six-digit code.</extracomment>
        <translation>サービスコードが正しくありません。もう一度入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Labels printed: </source>
        <comment>1103</comment>
        <extracomment>Information screen: the first line, before the number of labels printed. Keep the space at the end.</extracomment>
        <translation>印刷ラベル数：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Inches printed: </source>
        <comment>1104</comment>
        <extracomment>Information screen: the second line, before the inches printed. Keep the space at the end.</extracomment>
        <translation>印刷長（インチ）：</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Program version:</source>
        <comment>1105</comment>
        <extracomment>Information screen: the third line, before the program version (a space and &quot;3.0.0.4&quot; follow).</extracomment>
        <translation>プログラムバージョン：</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>This number cannot be part of a file name. Nothing was copied.</source>
        <comment>1421</comment>
        <extracomment>Copy to USB: message box when the number holds a character that cannot be part of a file name.</extracomment>
        <translation>この番号はファイル名に使えません。何もコピーしていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 could not be copied to the USB drive. The drive may be full or removed.</source>
        <comment>1422</comment>
        <extracomment>Copy to USB: message box when a file could not be written to the USB stick; %1 is the file&apos;s name.</extracomment>
        <translation>%1 をUSBドライブにコピーできませんでした。ドライブの空き容量が足りないか、ドライブが取り外された可能性があります。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Cut line to leading edge is out of tolerance.</source>
        <comment>1106</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;cut line to leading edge&quot; is outside its tolerance.</extracomment>
        <translation>カット線～先端が許容範囲外です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Leading edge to print line is out of tolerance.</source>
        <comment>1107</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;leading edge to print line&quot; is outside its tolerance.</extracomment>
        <translation>先端～印字線が許容範囲外です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Print line to die-cut is out of tolerance.</source>
        <comment>1108</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;print line to die-cut&quot; is outside its tolerance.</extracomment>
        <translation>印字線～ダイカットが許容範囲外です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Die-cut to tape out is out of tolerance.</source>
        <comment>1109</comment>
        <extracomment>Geometry calibration screen: message box when the value &quot;die-cut to tape out&quot; is outside its tolerance.</extracomment>
        <translation>ダイカット～排出口が許容範囲外です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Rocker steps are out of tolerance.</source>
        <comment>1110</comment>
        <extracomment>Geometry calibration screen: message box when the rocker step count is outside its tolerance.</extracomment>
        <translation>ロッカーステップ数が許容範囲外です。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>All values are within tolerance and have been sent to the printer.</source>
        <comment>1111</comment>
        <extracomment>Geometry calibration screen: message box when all five values passed the check and went to the printer.</extracomment>
        <translation>すべての値が許容範囲内です。プリンターに送信しました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Calibrating…</source>
        <comment>1118</comment>
        <extracomment>Sensor calibration screen: status line while the printer calibrates (one line, short).</extracomment>
        <translation>校正中…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration done.</source>
        <comment>1119</comment>
        <extracomment>Sensor calibration screen: status line when the calibration has succeeded (one line, short).</extracomment>
        <translation>校正が完了しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Calibration failed.</source>
        <comment>1120</comment>
        <extracomment>Sensor calibration screen: status line when the calibration has failed (one line, short).</extracomment>
        <translation>校正に失敗しました。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor C calibrated</source>
        <comment>1121</comment>
        <extracomment>Sensor calibration screen: result line of the third sensor (check box &quot;Sensor C&quot;), calibrated.</extracomment>
        <translation>センサーC：校正済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor C not calibrated</source>
        <comment>1122</comment>
        <extracomment>Sensor calibration screen: result line of the third sensor (check box &quot;Sensor C&quot;), not calibrated.</extracomment>
        <translation>センサーC：未校正</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor B calibrated</source>
        <comment>1123</comment>
        <extracomment>Sensor calibration screen: result line of the second sensor (check box &quot;Sensor B&quot;), calibrated.</extracomment>
        <translation>センサーB：校正済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor B not calibrated</source>
        <comment>1124</comment>
        <extracomment>Sensor calibration screen: result line of the second sensor (check box &quot;Sensor B&quot;), not calibrated.</extracomment>
        <translation>センサーB：未校正</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor A calibrated</source>
        <comment>1125</comment>
        <extracomment>Sensor calibration screen: result line of the first sensor (check box &quot;Sensor A&quot;), calibrated.</extracomment>
        <translation>センサーA：校正済み</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Sensor A not calibrated</source>
        <comment>1126</comment>
        <extracomment>Sensor calibration screen: result line of the first sensor (check box &quot;Sensor A&quot;), not calibrated.</extracomment>
        <translation>センサーA：未校正</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Printer</source>
        <comment>1431</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were loaded from the printer.</extracomment>
        <translation>プリンター</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Results file</source>
        <comment>1432</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were loaded from the diagnostics results file.</extracomment>
        <translation>結果ファイル</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Defaults</source>
        <comment>1433</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were the defaults of the settings file.</extracomment>
        <translation>既定値</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Typed</source>
        <comment>1434</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were typed into the fields.</extracomment>
        <translation>手入力</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>From the history</source>
        <comment>1435</comment>
        <extracomment>Calibration history screen: the source of an entry whose values were an earlier entry of this history.</extracomment>
        <translation>履歴から</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1   %2
%3   (before: %4)</source>
        <comment>1436</comment>
        <extracomment>Calibration history screen: one entry of the list, two lines. %1 is the date and time (2024-05-01 10:22), %2 the source (one of the five texts above), %3 the five values sent, %4 the five values the printer had before (each &quot;121 1449 2250 280 52&quot;). Keep the line break.</extracomment>
        <translation>%1   %2
%3&#x3000;（変更前：%4）</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No calibration has been sent yet.</source>
        <comment>1437</comment>
        <extracomment>Calibration history screen: the line under the empty list when no record has been sent yet.</extracomment>
        <translation>まだ校正値は送信されていません。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>The values have not been sent to the printer: a value is out of tolerance.</source>
        <comment>1130</comment>
        <extracomment>Geometry calibration screen: message box after the per-value messages; nothing was sent.</extracomment>
        <translation>許容範囲外の値があるため、プリンターに送信しませんでした。</translation>
    </message>
    <message>
        <location line="+29"/>
        <source>Analogue 1</source>
        <comment>1312</comment>
        <extracomment>Sensor readout, live trace: the legend&apos;s name of the first analogue reading (as &quot;Analogue 1&quot; in the list of readings beside the trace). Short.</extracomment>
        <translation>アナログ値1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Analogue 2</source>
        <comment>1313</comment>
        <extracomment>Sensor readout, live trace: the legend&apos;s name of the second analogue reading (as &quot;Analogue 2&quot; in the list of readings beside the trace). Short.</extracomment>
        <translation>アナログ値2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 s</source>
        <comment>1314</comment>
        <extracomment>Sensor readout, live trace: a text under the time axis; %1 is a number of seconds before the newest reading (&quot;−60&quot;, &quot;−45&quot; … &quot;0&quot;). Very short.</extracomment>
        <translation>%1秒</translation>
    </message>
    <message>
        <location line="-32"/>
        <source>Ready</source>
        <comment>1113</comment>
        <extracomment>Test print screen: status while no label is printing.</extracomment>
        <translation>待機中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing one label</source>
        <comment>1114</comment>
        <extracomment>Test print screen: status while one label prints.</extracomment>
        <translation>1枚印刷中</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Printing continuously</source>
        <comment>1115</comment>
        <extracomment>Test print screen: status while labels print one after another until Stop.</extracomment>
        <translation>連続印刷中</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Label </source>
        <comment>1116</comment>
        <extracomment>Test print screen: the label counter of a continuous run; the label&apos;s number follows directly, so end with a space (&quot;Label 3&quot;).</extracomment>
        <translation>ラベル </translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Stopping</source>
        <comment>1117</comment>
        <extracomment>Test print screen: status after Stop until the current label has ended.</extracomment>
        <translation>停止中</translation>
    </message>
    <message>
        <location line="+27"/>
        <source>Screenshot saved: %1</source>
        <comment>1450</comment>
        <extracomment>Any screen: short notice over the top of the screen after a screenshot was saved to the USB stick; %1 is the file&apos;s name, such as &quot;Screen 2026-12-21 14-03-22.png&quot;. One line on the screen.</extracomment>
        <translation>画面を保存しました：%1</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>No USB drive detected. The screenshot was not saved.</source>
        <comment>1451</comment>
        <extracomment>Any screen: short notice when a screenshot was asked for and no USB stick is in. One line.</extracomment>
        <translation>USBドライブが見つかりません。画面は保存されていません。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Screenshot not saved. The USB drive may be full or removed.</source>
        <comment>1452</comment>
        <extracomment>Any screen: short notice when a screenshot could not be written to the USB stick. One line.</extracomment>
        <translation>画面を保存できませんでした。USBドライブを確認してください。</translation>
    </message>
    <message>
        <location line="-28"/>
        <source>Plug a USB device in or pull one out.</source>
        <comment>1127</comment>
        <extracomment>USB connection screen: the status field when the screen opens, before any device has come or gone.</extracomment>
        <translation>USBデバイスを接続するか、取り外してください。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>– device connected</source>
        <comment>1128</comment>
        <extracomment>USB connection screen: the status field after a device has arrived. It follows the device&apos;s name and a space (&quot;COM5 – device connected&quot;), or a space alone when the device has no name.</extracomment>
        <translation>– デバイスが接続されました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Device removed.</source>
        <comment>1129</comment>
        <extracomment>USB connection screen: the status field after a device has been removed.</extracomment>
        <translation>デバイスが取り外されました。</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Reading…</source>
        <comment>1140</comment>
        <extracomment>Error log screen: the first line of the status beside the buttons while the log is still being read.</extracomment>
        <translation>読み込み中…</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Lines: %1</source>
        <comment>1141</comment>
        <extracomment>Error log screen: the number of lines listed so far (%1, digits only).</extracomment>
        <translation>行数: %1</translation>
    </message>
    <message>
        <location line="+21"/>
        <source>Enter a whole number.</source>
        <comment>61712</comment>
        <extracomment>Any screen: message box when a field that takes a whole number holds something else.</extracomment>
        <translation>整数を入力してください。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Enter a whole number that is not negative.</source>
        <comment>61713</comment>
        <extracomment>Any screen: message box when a field that takes a whole number of zero or more holds something else.</extracomment>
        <translation>0以上の整数を入力してください。</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 could not be read: %2.</source>
        <comment>61720</comment>
        <extracomment>Any screen: message box when a file cannot be read. %1 is the file&apos;s name, %2 the cause (one of the texts below).</extracomment>
        <translation>%1 を読み込めませんでした：%2。</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file does not exist</source>
        <comment>61721</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file is not there.</extracomment>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder does not exist</source>
        <comment>61722</comment>
        <extracomment>The cause in the file message (%2 of 61720): a folder on the file&apos;s path is not there.</extracomment>
        <translation>フォルダーが存在しません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the name is not valid</source>
        <comment>61723</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file&apos;s name cannot be used.</extracomment>
        <translation>名前が無効です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>access is denied</source>
        <comment>61724</comment>
        <extracomment>The cause in the file message (%2 of 61720): the file may not be read.</extracomment>
        <translation>アクセスが拒否されました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>another program is using the file</source>
        <comment>61725</comment>
        <extracomment>The cause in the file message (%2 of 61720): another program holds the file.</extracomment>
        <translation>別のプログラムがファイルを使用中です</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the file already exists</source>
        <comment>61726</comment>
        <extracomment>The cause in the file message (%2 of 61720): a file of that name is there already.</extracomment>
        <translation>ファイルが既に存在します</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the folder is not empty</source>
        <comment>61727</comment>
        <extracomment>The cause in the file message (%2 of 61720): a folder still holds files.</extracomment>
        <translation>フォルダーが空ではありません</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the storage is full</source>
        <comment>61728</comment>
        <extracomment>The cause in the file message (%2 of 61720): no room left on the storage.</extracomment>
        <translation>記憶領域がいっぱいです</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the storage could not be read or written</source>
        <comment>61729</comment>
        <extracomment>The cause in the file message (%2 of 61720): the storage failed.</extracomment>
        <translation>記憶領域の読み書きに失敗しました</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>the cause is not known</source>
        <comment>61730</comment>
        <extracomment>The cause in the file message (%2 of 61720): no cause was reported.</extracomment>
        <translation>原因は不明です</translation>
    </message>
</context>
</TS>
