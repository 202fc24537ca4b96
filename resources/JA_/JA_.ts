<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
        <location line="+5"/>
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
        <location line="+3"/>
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
</context>
</TS>
