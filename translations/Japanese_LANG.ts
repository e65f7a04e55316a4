<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version Info</source>
        <translation>バージョン情報</translation>
    </message>
</context>
<context>
    <name>BarcodeSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>コード種別</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>読み取り文字</translation>
    </message>
    <message>
        <source>QR Version</source>
        <translation>QR バージョン</translation>
    </message>
    <message>
        <source>QR Correct</source>
        <translation>QR 誤り訂正</translation>
    </message>
    <message>
        <source>Keep Size</source>
        <translation>サイズを保持</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>中</translation>
    </message>
    <message>
        <source>Quartile</source>
        <translation>やや高</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
</context>
<context>
    <name>Batch_Query_Report</name>
    <message>
        <source>Save modified data before print info?</source>
        <translation>印刷する前に変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更したデータを保存しました！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Clear Table ?</source>
        <translation>テーブルをクリアしますか？</translation>
    </message>
    <message>
        <source>Save modified data before back?</source>
        <translation>戻る前に変更したデータを保存しますか？</translation>
    </message>
</context>
<context>
    <name>CheckBoxSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>スタイル</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Empty √</source>
        <translation>空 √</translation>
    </message>
    <message>
        <source>× √</source>
        <translation>× √</translation>
    </message>
    <message>
        <source>Empty ○</source>
        <translation>空 ○</translation>
    </message>
    <message>
        <source>× ○</source>
        <translation>× ○</translation>
    </message>
</context>
<context>
    <name>ComboxSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>From DB</source>
        <translation>データベースから</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>選択肢</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>ContactInfoDialog</name>
    <message>
        <source>Contact Us</source>
        <translation>お問い合わせ</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>電話：</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>ウェブサイト：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ControlManage</name>
    <message>
        <source>Line_</source>
        <translation>直線_</translation>
    </message>
    <message>
        <source>Rect_</source>
        <translation>矩形_</translation>
    </message>
    <message>
        <source>Edit_</source>
        <translation>入力欄_</translation>
    </message>
    <message>
        <source>FinancialEdit_</source>
        <translation>金額欄_</translation>
    </message>
    <message>
        <source>SeperateEdit_</source>
        <translation>分割欄_</translation>
    </message>
    <message>
        <source>CheckBox_</source>
        <translation>CheckBox_</translation>
    </message>
    <message>
        <source>Label_</source>
        <translation>Label_</translation>
    </message>
    <message>
        <source>ComboBox_</source>
        <translation>ComboBox_</translation>
    </message>
    <message>
        <source>Datetime_</source>
        <translation>日時_</translation>
    </message>
    <message>
        <source>Picture_</source>
        <translation>画像_</translation>
    </message>
    <message>
        <source>Barcode_</source>
        <translation>Barcode_</translation>
    </message>
    <message>
        <source>Table_</source>
        <translation>表_</translation>
    </message>
</context>
<context>
    <name>DataBaseSection</name>
    <message>
        <source>Bind</source>
        <translation>連結</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>DatetimeSection</name>
    <message>
        <source>Real-time</source>
        <translation>リアルタイム</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Split Ref.</source>
        <translation>区切り方</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>CN 1</source>
        <translation>中国語 1</translation>
    </message>
    <message>
        <source>CN 2</source>
        <translation>中国語 2</translation>
    </message>
    <message>
        <source>CN 3</source>
        <translation>中国語 3</translation>
    </message>
    <message>
        <source>Arabic 1</source>
        <translation>アラビア数字 1</translation>
    </message>
    <message>
        <source>Arabic 2</source>
        <translation>アラビア数字 2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>時刻</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Year-Month-Day</source>
        <translation>年-月-日</translation>
    </message>
    <message>
        <source>Day-Month-Year</source>
        <translation>日-月-年</translation>
    </message>
    <message>
        <source>Year-Day-Month</source>
        <translation>年-日-月</translation>
    </message>
    <message>
        <source>Year-Month</source>
        <translation>年-月</translation>
    </message>
    <message>
        <source>Month-Day</source>
        <translation>月-日</translation>
    </message>
    <message>
        <source>Month-Year</source>
        <translation>月-年</translation>
    </message>
    <message>
        <source>Day-Month</source>
        <translation>日-月</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Hour-Minute-Second</source>
        <translation>時-分-秒</translation>
    </message>
    <message>
        <source>Hour-Minute</source>
        <translation>時-分</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>区切り</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Selector</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>ComboBox</source>
        <translation>コンボボックス</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>チェックボックス</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>金額欄</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>入力欄</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分割入力欄</translation>
    </message>
</context>
<context>
    <name>DesignWorkSpace</name>
    <message>
        <source>Saved!</source>
        <translation>保存しました！</translation>
    </message>
    <message>
        <source>Failed to Save!</source>
        <translation>保存に失敗しました！</translation>
    </message>
</context>
<context>
    <name>DownloadWorker</name>
    <message>
        <source>The update address must use a secure connection (https).</source>
        <translation>更新先のアドレスには安全な接続（https）を使用する必要があります。</translation>
    </message>
    <message>
        <source>The update package cannot be written: %1</source>
        <translation>更新パッケージを書き込めません：%1</translation>
    </message>
    <message>
        <source>The update package is larger than announced.</source>
        <translation>更新パッケージが通知されたサイズより大きくなっています。</translation>
    </message>
    <message>
        <source>The update package does not match its announced size and checksum.</source>
        <translation>更新パッケージが通知されたサイズおよびチェックサムと一致しません。</translation>
    </message>
    <message>
        <source>The update package cannot be written.</source>
        <translation>更新パッケージを書き込めません。</translation>
    </message>
    <message>
        <source>The update information is too large.</source>
        <translation>更新情報が大きすぎます。</translation>
    </message>
</context>
<context>
    <name>EditSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>書式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>カスタム書式</translation>
    </message>
    <message>
        <source>Clear Zero</source>
        <translation>ゼロを消す</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>プレースホルダー</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;なし&gt;</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>人民元</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>米ドル</translation>
    </message>
    <message>
        <source>港元</source>
        <translation>香港ドル</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>日本円</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>ユーロ</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>英ポンド</translation>
    </message>
    <message>
        <source>USD</source>
        <translation>USD</translation>
    </message>
    <message>
        <source>HKD</source>
        <translation>HKD</translation>
    </message>
    <message>
        <source>US DOLLARS</source>
        <translation>US DOLLARS</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Money Format CN 1</source>
        <translation>中国語金額書式 1</translation>
    </message>
    <message>
        <source>Money Format CN 2</source>
        <translation>中国語金額書式 2</translation>
    </message>
    <message>
        <source>Money Format CN 3</source>
        <translation>中国語金額書式 3</translation>
    </message>
    <message>
        <source>Money Format CN 4 USD</source>
        <translation>中国語金額書式 4 USD</translation>
    </message>
    <message>
        <source>Money Format CN 5</source>
        <translation>中国語金額書式 5</translation>
    </message>
    <message>
        <source>Money Format EN</source>
        <translation>英語金額書式</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>備考</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>User RegExp</source>
        <translation>正規表現</translation>
    </message>
</context>
<context>
    <name>ExcelExportSteps</name>
    <message>
        <source>The file cannot be opened</source>
        <translation>ファイルを開けません</translation>
    </message>
    <message>
        <source>No program on this computer opens the workbook. It has been saved as:
%1</source>
        <translation>このコンピューターにはこのブックを開くプログラムがありません。ブックは次の場所に保存されました：
%1</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>プロバイダーが見つかりません。
プログラムが正しくインストールされていない可能性があります</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>データのエクスポートに失敗しました！</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>ファイルをエクスポートしました。今すぐ開きますか？</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>ファイルの保存</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel ファイル (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ExcelWriter</name>
    <message>
        <source>Only .xlsx workbooks can be written.</source>
        <translation>書き込めるのは .xlsx ブックだけです。</translation>
    </message>
    <message>
        <source>The program&apos;s own files cannot be replaced.</source>
        <translation>プログラム自身のファイルは置き換えられません。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>The workbook writer is not installed.</source>
        <translation>ブックの書き込みコンポーネントがインストールされていません。</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>フォルダーに書き込めません。</translation>
    </message>
    <message>
        <source>The workbook cannot be created.</source>
        <translation>ブックを作成できません。</translation>
    </message>
    <message>
        <source>No workbook is open.</source>
        <translation>開いているブックがありません。</translation>
    </message>
    <message>
        <source>A sheet needs at least one column.</source>
        <translation>シートには少なくとも 1 列が必要です。</translation>
    </message>
    <message>
        <source>The sheet name is not accepted: </source>
        <translation>このシート名は使えません：</translation>
    </message>
    <message>
        <source>No sheet to write to.</source>
        <translation>書き込むシートがありません。</translation>
    </message>
    <message>
        <source>The workbook cannot take the target&apos;s place.</source>
        <translation>ブックで対象ファイルを置き換えられません。</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Export Ticket</source>
        <translation>伝票のエクスポート</translation>
    </message>
    <message>
        <source>Import Ticket</source>
        <translation>伝票のインポート</translation>
    </message>
    <message>
        <source>Ticket File(*.sw )</source>
        <translation>伝票ファイル(*.sw )</translation>
    </message>
    <message>
        <source>Ticket Files(*.sw *.S16 *.S17 )</source>
        <translation>伝票ファイル(*.sw *.S16 *.S17 )</translation>
    </message>
</context>
<context>
    <name>FillInWidget</name>
    <message>
        <source>Management</source>
        <translation>伝票管理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>filling in a ticket</comment>
        <translation>編集</translation>
    </message>
</context>
<context>
    <name>FillInWorkSpace</name>
    <message>
        <source>No Available Print Solution. 
Please create a print solution.</source>
        <translation>使用できる印刷プロファイルがありません。
印刷プロファイルを作成してください。</translation>
    </message>
    <message>
        <source>Content should be filled in to the required controls.</source>
        <translation>必須項目をすべて入力してください。</translation>
    </message>
</context>
<context>
    <name>FinancialEditSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Unit Max</source>
        <translation>最高単位</translation>
    </message>
    <message>
        <source>Unit Min</source>
        <translation>最低単位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Show Zero</source>
        <translation>ゼロを表示</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>通貨</translation>
    </message>
    <message>
        <source>Unit Height</source>
        <translation>単位行の高さ</translation>
    </message>
    <message>
        <source>Invalid Unit Limit!</source>
        <translation>単位の範囲が無効です！</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>キーワードを入力してください</translation>
    </message>
</context>
<context>
    <name>FontSection</name>
    <message>
        <source>Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>HCenter</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>VCenter</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Fill Rule</source>
        <translation>文字の収め方</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>垂直</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>水平</translation>
    </message>
    <message>
        <source>Word wrap</source>
        <translation>折り返し</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>縮小して全体を表示</translation>
    </message>
    <message>
        <source>Word wrap and shrink</source>
        <translation>折り返して縮小</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
</context>
<context>
    <name>FxController</name>
    <message>
        <source>Expected &apos;=&apos;</source>
        <translation>&apos;=&apos; がありません</translation>
    </message>
    <message>
        <source>Unexpected &apos;=&apos;</source>
        <translation>不要な &apos;=&apos; があります</translation>
    </message>
    <message>
        <source>[%1] and [%2] not found.</source>
        <translation>[%1] と [%2] が見つかりません。</translation>
    </message>
    <message>
        <source>[%1] not found.</source>
        <translation>[%1] が見つかりません。</translation>
    </message>
    <message>
        <source>Unexpected operator.</source>
        <translation>不要な演算子があります。</translation>
    </message>
    <message>
        <source>Expected an operator between two obj.</source>
        <translation>2 つのオブジェクトの間に演算子がありません。</translation>
    </message>
    <message>
        <source>Expected an operator between Number and Obj.</source>
        <translation>数値とオブジェクトの間に演算子がありません。</translation>
    </message>
    <message>
        <source>Unexpected operator &apos;%1&apos;.</source>
        <translation>不要な演算子 &apos;%1&apos; があります。</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;.</source>
        <translation>無効な文字 &apos;%1&apos; があります。</translation>
    </message>
    <message>
        <source>[%1] not found!</source>
        <translation>[%1] が見つかりません！</translation>
    </message>
    <message>
        <source>[%1]&apos;s content not available for arithmetic.</source>
        <translation>[%1] の内容は計算に使用できません。</translation>
    </message>
    <message>
        <source>The formula took too long and was stopped.</source>
        <translation>数式の実行に時間がかかりすぎたため停止しました。</translation>
    </message>
    <message>
        <source>The formulas are too long: at most %1 characters.</source>
        <translation>数式が長すぎます：最大 %1 文字です。</translation>
    </message>
    <message>
        <source>[%1]&apos;s result is not a finite number.</source>
        <translation>[%1] の結果は有限の数値ではありません。</translation>
    </message>
</context>
<context>
    <name>FxEditDialog</name>
    <message>
        <source>Formula Edit</source>
        <translation>数式の編集</translation>
    </message>
    <message>
        <source>Arithmetic:   [Total]=[Sub1]+[Sub2]+[Sub3]
Equation:   [Num1]=[Num2]</source>
        <translation>計算：   [合計]=[小計1]+[小計2]+[小計3]
等式：   [数値1]=[数値2]</translation>
    </message>
    <message>
        <source>Press to add obj.</source>
        <translation>クリックでオブジェクトを追加。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Error at line %1: </source>
        <translation>%1 行目でエラー：</translation>
    </message>
    <message>
        <source>Failed to save the formulas.</source>
        <translation>数式の保存に失敗しました。</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>履歴</translation>
    </message>
    <message>
        <source>total</source>
        <translation>合計</translation>
    </message>
    <message>
        <source>ticket(s)</source>
        <translation>件の伝票</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>履歴のクリア</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展開</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>新規レコード</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>今すぐ新しいレコードを追加しましょう~~</translation>
    </message>
    <message>
        <source>No More</source>
        <translation>これ以上ありません</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>折りたたむ</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>すべての履歴をクリアしますか？</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>クリアした履歴は
元に戻せません！</translation>
    </message>
</context>
<context>
    <name>IdSection</name>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>ID should contain Chinese characters, 
English letters, Digits, and underline only !</source>
        <translation>ID には漢字、
英字、数字、アンダースコアのみ使用できます！</translation>
    </message>
    <message>
        <source>The ID is already exist!</source>
        <translation>この ID はすでに存在します！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a reserved word and cannot be an ID!</source>
        <translation>「%1」は予約語のため ID に使用できません！</translation>
    </message>
</context>
<context>
    <name>ImportBatchDialog</name>
    <message>
        <source>Previous</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Match Column Name</source>
        <translation>列名の対応付け</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Microsoft Excel ファイルが空です</translation>
    </message>
    <message>
        <source>File Does Not Exist</source>
        <translation>ファイルが存在しません</translation>
    </message>
    <message>
        <source>Microsoft Excel unable to open</source>
        <translation>Microsoft Excel ファイルを開けません</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Remove every row of the batch table?</source>
        <translation>バッチテーブルのすべての行を削除しますか？</translation>
    </message>
    <message>
        <source>The sheet has no rows to import, so Cover leaves the batch table empty.</source>
        <translation>シートにインポートする行がないため、上書きするとバッチテーブルは空になります。</translation>
    </message>
    <message>
        <source>No worksheet column is matched, so Cover replaces every row with an empty one.</source>
        <translation>ワークシートの列が一つも対応付けられていないため、上書きするとすべての行が空の行に置き換わります。</translation>
    </message>
    <message>
        <source>The workbook cannot be read.</source>
        <translation>このブックを読み込めません。</translation>
    </message>
</context>
<context>
    <name>ImportFromOldDbDialog</name>
    <message>
        <source>Select file to import:</source>
        <translation>インポートするファイルを選択：</translation>
    </message>
    <message>
        <source>Select Database File</source>
        <translation>データベースファイルの選択</translation>
    </message>
    <message>
        <source>Files (*.P16 *.P17 )</source>
        <translation>ファイル (*.P16 *.P17 )</translation>
    </message>
    <message>
        <source>Please specify a file to import.</source>
        <translation>インポートするファイルを指定してください。</translation>
    </message>
    <message>
        <source>This is an invalid file
Please specify a file to import.</source>
        <translation>無効なファイルです
インポートするファイルを指定してください。</translation>
    </message>
    <message>
        <source>Data Imported! Slipwright is going to restart.</source>
        <translation>データをインポートしました！Slipwright を再起動します。</translation>
    </message>
    <message>
        <source>Your previous database is kept as GGJQ.cr2.bak in the program folder.</source>
        <translation>以前のデータベースはプログラムフォルダーに GGJQ.cr2.bak として保存されています。</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>インポートに失敗しました！</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>移動する前に %1 の変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更したデータを保存しました！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>SW Data sheet.xlsx</source>
        <translation>SW データシート.xlsx</translation>
    </message>
    <message>
        <source>Failed to import !</source>
        <translation>インポートに失敗しました！</translation>
    </message>
    <message>
        <source>These sheets could not be made into tables:
%1</source>
        <translation>次のワークシートはテーブルにできませんでした：
%1</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry,
or change the database file property to not read-only,
or save the extension of the Excel file 
&apos;xlsx&apos; as &apos;xls&apos; format,
or check if the program is installed correctly.</source>
        <translation>データベースファイルを開けません
データベースファイルを閉じてから再試行するか、
データベースファイルの読み取り専用属性を解除するか、
拡張子が &apos;xlsx&apos; の Excel ファイルを
&apos;xls&apos; 形式で保存し直すか、
プログラムが正しくインストールされているか確認してください。</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only,and not be empty!</source>
        <translation>列名またはテーブル名には
 漢字、英字、
 数字、アンダースコアのみ使用でき、空にはできません！</translation>
    </message>
    <message>
        <source>Sheet %1 has more than %2 columns,
more than a table can hold.
Nothing was imported.</source>
        <translation>シート %1 の列数が %2 を超えており、
テーブルに収まりません。
何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>Column name %1 is repeated.
Column names should differ from each other 
(letter case is ignored).</source>
        <translation>列名 %1 が重複しています。
列名はそれぞれ異なる必要があります
（大文字と小文字は区別されません）。</translation>
    </message>
    <message>
        <source>The workbook cannot be read.</source>
        <translation>このブックを読み込めません。</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>キーワードを入力してください</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>Excel ファイルの選択</translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation>Excel ファイル(*.xls *.xlsx)</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>No info tables !</source>
        <translation>顧客情報テーブルがありません！</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>先に顧客情報テーブルを作成してください！</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>情報テーブル名には漢字、
英字、数字、アンダースコアのみ使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>列名には漢字、
英字、数字、アンダースコアのみ使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>テーブルの作成</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>情報テーブル名</translation>
    </message>
    <message>
        <source>Failed to create info !</source>
        <translation>顧客情報テーブルの作成に失敗しました！</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>情報テーブル名はすでに存在します。</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>情報テーブル名の変更</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>顧客情報テーブルの名前の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>テーブルのコピー</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>顧客情報テーブルのコピーに失敗しました！</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>顧客情報テーブルのコピー中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>もう一度お試しください！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>テーブルを更新する前に変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>列の作成</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>列の作成に失敗しました！</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>列名はすでに存在します。</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>列名の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>列の変更</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>列の削除中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>列 %1 を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>列を削除しました！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>%1 の削除中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>テーブルのロック中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>行の作成中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>選択した行を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>行の削除中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>行を削除しました！</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>コピーされたデータがありません！</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>データの貼り付け中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>テーブルを更新する前に変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更したデータを保存しました！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>検索する内容が見つからないか、
テーブルの末尾に達しました！</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>一致するレコードが見つかりません！</translation>
    </message>
</context>
<context>
    <name>LegacySource</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation>データベース形式 &apos;%1&apos; を認識できません。</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; holds more values than can be read at once.</source>
        <translation>テーブル &apos;%1&apos; の値が多すぎて一度に読み込めません。</translation>
    </message>
    <message>
        <source>No column was named for table &apos;%1&apos;.</source>
        <translation>テーブル &apos;%1&apos; の列が指定されていません。</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>テーブル &apos;%1&apos; は存在しません。</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; does not exist in table &apos;%2&apos;.</source>
        <translation>テーブル &apos;%2&apos; に列 &apos;%1&apos; は存在しません。</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>オブジェクトが閉じている間はこの操作を実行できません。</translation>
    </message>
    <message>
        <source>Not enough memory to read the file.</source>
        <translation>メモリが不足しているため、ファイルを読み込めません。</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; cannot be read.</source>
        <translation>テーブル &apos;%1&apos; を読み込めません。</translation>
    </message>
    <message>
        <source>The Access database &apos;%1&apos; is damaged and cannot be read.</source>
        <translation>Access データベース &apos;%1&apos; は破損しているため読み込めません。</translation>
    </message>
    <message>
        <source>The Access database &apos;%1&apos; cannot be read on this system (damaged, or a newer or encrypted format).</source>
        <translation>このシステムでは Access データベース &apos;%1&apos; を読み込めません（破損しているか、新しい形式または暗号化された形式です）。</translation>
    </message>
    <message>
        <source>The catalogue of the Access database cannot be read.</source>
        <translation>Access データベースのカタログを読み込めません。</translation>
    </message>
    <message>
        <source>The file cannot be opened now: no process could be started to check it first (%1). Try again later.</source>
        <translation>現在ファイルを開けません。事前にファイルを検査するプロセスを開始できませんでした（%1）。しばらくしてからもう一度お試しください。</translation>
    </message>
</context>
<context>
    <name>LegacyXlsBackend</name>
    <message>
        <source>The workbook cannot be read: %1 (error %2).</source>
        <translation>ブックを読み取れません: %1 (エラー %2)。</translation>
    </message>
    <message>
        <source>The workbook is damaged and cannot be read.</source>
        <translation>ブックが破損しているため読み取れません。</translation>
    </message>
</context>
<context>
    <name>LinePositionSection</name>
    <message>
        <source>X1</source>
        <translation>X1</translation>
    </message>
    <message>
        <source>Y1</source>
        <translation>Y1</translation>
    </message>
    <message>
        <source>X2</source>
        <translation>X2</translation>
    </message>
    <message>
        <source>Y2</source>
        <translation>Y2</translation>
    </message>
</context>
<context>
    <name>LoginDlg</name>
    <message>
        <source>Simple Efficient</source>
        <translation>シンプル・効率的</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>デフォルト</translation>
    </message>
    <message>
        <source>User</source>
        <translation>ユーザー</translation>
    </message>
    <message>
        <source>Passwd</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>User name does not exist</source>
        <translation>ユーザー名が存在しません</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>パスワードが違います</translation>
    </message>
</context>
<context>
    <name>MainWidgetController</name>
    <message>
        <source>Save modified data Success!</source>
        <translation>変更したデータを保存しました！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>テーブルを更新する前に変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>Create record error!</source>
        <translation>レコードの作成中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>選択した行を削除しますか？</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>行を削除しました！</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>行の削除中にエラーが発生しました！</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>検索する内容が見つからないか、
テーブルの末尾に達しました！</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>一致するレコードが見つかりません！</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>フォルダー名</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>フォルダー名を入力してください。</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>フォルダー名はすでに存在します。</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Failed to rename folder!</source>
        <translation>フォルダー名の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Folder name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>フォルダー名には漢字、
英字、数字、アンダースコアのみ使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>After deleting the ticket folder, the ticket folder 
cannot be recovered!</source>
        <translation>削除したフォルダーは
元に戻せません！</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 に含まれる %2 が開かれています！</translation>
    </message>
    <message>
        <source>Ticket export failed.</source>
        <translation>伝票のエクスポートに失敗しました。</translation>
    </message>
    <message>
        <source>Please select the target ticket and then 
click export.</source>
        <translation>エクスポートする伝票を選択してから
[エクスポート] をクリックしてください。</translation>
    </message>
    <message>
        <source>Ticket import failed.</source>
        <translation>伝票のインポートに失敗しました。</translation>
    </message>
    <message>
        <source>Please select SW format and press import.</source>
        <translation>SW 形式のファイルを選択してから [インポート] を押してください。</translation>
    </message>
    <message>
        <source>There is no ticket folder currently.
Please create a new ticket folder.</source>
        <translation>フォルダーがありません。
新しいフォルダーを作成してください。</translation>
    </message>
    <message>
        <source>Slipwright version is too low.
Please install latest version to import it</source>
        <translation>Slipwright のバージョンが古すぎます。
最新バージョンをインストールしてからインポートしてください</translation>
    </message>
    <message>
        <source>Ticket %1 existed,replace it?</source>
        <translation>伝票 %1 はすでに存在します。置き換えますか？</translation>
    </message>
    <message>
        <source>%1 is opened!</source>
        <translation>%1 は開かれています！</translation>
    </message>
    <message>
        <source>Create ticket</source>
        <translation>伝票を作成</translation>
    </message>
    <message>
        <source>Ticket Name</source>
        <translation>伝票名</translation>
    </message>
    <message>
        <source>Ticket name must not be empty.</source>
        <translation>伝票名を入力してください。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <source>Rename Ticket</source>
        <translation>伝票名の変更</translation>
    </message>
    <message>
        <source>Failed to rename ticket!</source>
        <translation>伝票名の変更に失敗しました！</translation>
    </message>
    <message>
        <source>Ticket name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>伝票名には漢字、
英字、数字、アンダースコアのみ使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>After deleting the ticket, the ticket cannot be 
recovered!</source>
        <translation>削除した伝票は
元に戻せません！</translation>
    </message>
    <message>
        <source>Failed to save the ticket properties!</source>
        <translation>伝票のプロパティの保存に失敗しました！</translation>
    </message>
    <message>
        <source>No Printable Content Found!</source>
        <translation>印刷できる内容が見つかりません！</translation>
    </message>
    <message>
        <source>Close its tab first, then import the ticket file again.</source>
        <translation>先にそのタブを閉じてから、伝票ファイルをもう一度インポートしてください。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>何もインポートされませんでした。</translation>
    </message>
    <message>
        <source>%1 was kept as it was.</source>
        <translation>%1 はそのまま残りました。</translation>
    </message>
    <message>
        <source>The ticket file is damaged or incomplete.</source>
        <translation>伝票ファイルが破損しているか不完全です。</translation>
    </message>
    <message>
        <source>The ticket name in the file holds a control 
character or a line break.</source>
        <translation>ファイル内の伝票名に制御文字
または改行が含まれています。</translation>
    </message>
    <message>
        <source>The ticket file holds more than one control 
named %1.</source>
        <translation>伝票ファイルに %1 という名前の
コントロールが複数あります。</translation>
    </message>
    <message>
        <source>Restore %1 ?</source>
        <translation>%1 を復元しますか？</translation>
    </message>
    <message>
        <source>After restoring the ticket, its unsaved changes 
cannot be recovered!</source>
        <translation>伝票を復元すると、保存していない変更は
元に戻せません！</translation>
    </message>
    <message>
        <source>Replacing it deletes its print records (%1) 
and batch rows (%2), which cannot 
be recovered!</source>
        <translation>置き換えると印刷記録（%1 件）と
バッチ行（%2 行）が削除され、
元に戻せません！</translation>
    </message>
    <message>
        <source>The ticket file is damaged or incomplete:
no ticket is larger than %1 MB.</source>
        <translation>伝票ファイルが破損しているか不完全です：
伝票が %1 MB を超えることはありません。</translation>
    </message>
    <message>
        <source>The control name %1 in the ticket file 
is not allowed: it should contain Chinese 
characters, English letters, Digits, 
underline only, and not be a reserved word.</source>
        <translation>伝票ファイル内のコントロール名 %1 は使用できません：
漢字、英字、数字、アンダースコアのみを含み、
予約語であってはなりません。</translation>
    </message>
    <message>
        <source>The help book is not installed.</source>
        <translation>ヘルプブックがインストールされていません。</translation>
    </message>
    <message>
        <source>It would be the file
%1</source>
        <translation>次のファイルのはずです：
%1</translation>
    </message>
    <message>
        <source>The help book cannot be opened.</source>
        <translation>ヘルプブックを開けません。</translation>
    </message>
    <message>
        <source>No program on this system opens the file
%1</source>
        <translation>このシステムには次のファイルを開くプログラムがありません：
%1</translation>
    </message>
    <message>
        <source>Ticket exported successfully.</source>
        <translation>伝票をエクスポートしました。</translation>
    </message>
    <message>
        <source>Ticket imported successfully.</source>
        <translation>伝票をインポートしました。</translation>
    </message>
    <message>
        <source>Source template name conflicts with the destination.</source>
        <translation>コピー元のテンプレート名がコピー先と重複しています。</translation>
    </message>
</context>
<context>
    <name>MultiObjSection</name>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>上揃え</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>下揃え</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>左右中央揃え</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>上下中央揃え</translation>
    </message>
    <message>
        <source>H Distribute</source>
        <translation>左右に整列</translation>
    </message>
    <message>
        <source>V Distribute</source>
        <translation>上下に整列</translation>
    </message>
    <message>
        <source>Equal Width</source>
        <translation>幅を揃える</translation>
    </message>
    <message>
        <source>Equal Height</source>
        <translation>高さを揃える</translation>
    </message>
    <message>
        <source>Equal W. &amp; H.</source>
        <translation>幅と高さを揃える</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>ロック解除</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Tickets</source>
        <translation>伝票</translation>
    </message>
    <message>
        <source>Info List</source>
        <translation>顧客情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>NewVersionChecker</name>
    <message>
        <source>The update address must use a secure connection (https).</source>
        <translation>更新先のアドレスには安全な接続（https）を使用する必要があります。</translation>
    </message>
    <message>
        <source>The running version cannot be compared.</source>
        <translation>実行中のバージョンを比較できません。</translation>
    </message>
    <message>
        <source>The update information is too large.</source>
        <translation>更新情報が大きすぎます。</translation>
    </message>
</context>
<context>
    <name>OLEDBConnection</name>
    <message>
        <source>Microsoft SQL Server databases are not supported on this system.</source>
        <translation>このシステムでは Microsoft SQL Server データベースはサポートされていません。</translation>
    </message>
    <message>
        <source>The database type &quot;%1&quot; is not supported.</source>
        <translation>データベースの種類 &quot;%1&quot; はサポートされていません。</translation>
    </message>
    <message>
        <source>Cannot Open Database File
The file does not exist.</source>
        <translation>データベースファイルを開けません
ファイルが存在しません。</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry,
or change the database file property to not read-only.</source>
        <translation>データベースファイルを開けません
データベースファイルを閉じてから再試行するか、
データベースファイルの読み取り専用属性を解除してください。</translation>
    </message>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 例外エラー</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>オブジェクトが閉じている間はこの操作を実行できません。</translation>
    </message>
</context>
<context>
    <name>OpenFileWidget</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>Microsoft Excel ファイルの選択</translation>
    </message>
    <message>
        <source>Microsoft Excel(*.xls *.xlsx)</source>
        <translation>Microsoft Excel ファイル(*.xls *.xlsx)</translation>
    </message>
</context>
<context>
    <name>OptionalSection</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>ロック</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>有効</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必須</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>読み取り専用</translation>
    </message>
    <message>
        <source>Reset At Renew</source>
        <translation>新規作成時にリセット</translation>
    </message>
</context>
<context>
    <name>OutLineSection</name>
    <message>
        <source>Width</source>
        <translation>線の太さ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>線の色</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>線の種類</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>実線</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>破線</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点線</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>一点鎖線</translation>
    </message>
    <message>
        <source>Dash-Dot-Dash</source>
        <translation>二点鎖線</translation>
    </message>
</context>
<context>
    <name>PickupTicketWidget</name>
    <message>
        <source>Management</source>
        <translation>伝票管理</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Ticket Name</source>
        <translation>伝票名</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名前：</translation>
    </message>
    <message>
        <source>Failed to paste ticket !</source>
        <translation>伝票の貼り付けに失敗しました！</translation>
    </message>
    <message>
        <source>Ticket name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>伝票名には漢字、
英字、数字、アンダースコアのみ使用でき、
空にはできません！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 はすでに存在します。</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>コピー元のテンプレートにアクセスできません。</translation>
    </message>
    <message>
        <source>Cannot access source template.</source>
        <translation>コピー元のテンプレートにアクセスできません。</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>貼り付けに失敗しました。</translation>
    </message>
</context>
<context>
    <name>PictureSection</name>
    <message>
        <source>Path</source>
        <translation>パス</translation>
    </message>
    <message>
        <source>Fill Mode</source>
        <translation>表示方法</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>縦横比を保持</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>引き伸ばし</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>元のサイズ</translation>
    </message>
    <message>
        <source>Browse Picture</source>
        <translation>画像を参照</translation>
    </message>
    <message>
        <source>Images (*.png *.svg *.bmp *.jpg *.jpeg)</source>
        <translation>画像 (*.png *.svg *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Not a readable picture!</source>
        <translation>読み込める画像ではありません！</translation>
    </message>
</context>
<context>
    <name>PositionSection</name>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Y</source>
        <translation>Y</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Land.</source>
        <translation>横</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>縦</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>印刷の向き：</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>プリンターの選択</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Number of prints:</source>
        <translation>印刷範囲：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>～</translation>
    </message>
    <message>
        <source>Number Of Copies:</source>
        <translation>印刷部数：</translation>
    </message>
    <message>
        <source>Overall print offset (only for current bills, in millimeters)</source>
        <translation>全体の印刷位置の調整（現在の伝票のみ、単位：mm）</translation>
    </message>
    <message>
        <source>Horizontal offset:</source>
        <translation>横方向の調整：</translation>
    </message>
    <message>
        <source>Vertical offset:</source>
        <translation>縦方向の調整：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>適用</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Preview - %1</source>
        <translation>プレビュー - %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>Print failed!</source>
        <translation>印刷に失敗しました！</translation>
    </message>
    <message>
        <source>The printer %1 is not installed on this computer.</source>
        <translation>プリンター %1 はこのコンピューターにインストールされていません。</translation>
    </message>
    <message>
        <source>The printer %1 could not print the ticket.</source>
        <translation>プリンター %1 で伝票を印刷できませんでした。</translation>
    </message>
    <message>
        <source>The print record was not stored!</source>
        <translation>印刷記録が保存されませんでした！</translation>
    </message>
    <message>
        <source>Row %1 was printed, but its print record could not be stored.</source>
        <translation>%1 行目は印刷されましたが、印刷記録を保存できませんでした。</translation>
    </message>
    <message>
        <source>The ticket was printed, but its print record
could not be stored. The values stay on the page.</source>
        <translation>伝票は印刷されましたが、印刷記録を
保存できませんでした。入力した値はページに残っています。</translation>
    </message>
    <message>
        <source>Row %1 of the batch table could not be read.</source>
        <translation>バッチテーブルの %1 行目を読み取れませんでした。</translation>
    </message>
    <message>
        <source>No row was printed.</source>
        <translation>印刷された行はありません。</translation>
    </message>
    <message>
        <source>Row %1 was printed.</source>
        <translation>%1 行目が印刷されました。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 were printed.</source>
        <translation>%1 行目から %2 行目まで印刷されました。</translation>
    </message>
    <message>
        <source>Resume from row %1.</source>
        <translation>%1 行目から印刷を再開してください。</translation>
    </message>
</context>
<context>
    <name>PrintSolution</name>
    <message>
        <source>Print Solution</source>
        <translation>印刷プロファイル</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>作成</translation>
    </message>
    <message>
        <source>Top: %1 mm</source>
        <translation>上余白：%1 mm</translation>
    </message>
    <message>
        <source>Left: %1 mm</source>
        <translation>左余白：%1 mm</translation>
    </message>
    <message>
        <source>Do you want to delete %1 ?</source>
        <translation>%1 を削除しますか？</translation>
    </message>
    <message>
        <source>Set As Default</source>
        <translation>既定に設定</translation>
    </message>
    <message>
        <source>Some print solutions cannot be used.</source>
        <translation>使用できない印刷プロファイルがあります。</translation>
    </message>
    <message>
        <source>Settings.ini holds offsets that no sheet can hold for:
%1
Create their print solutions again.</source>
        <translation>Settings.ini の次のプリンターのオフセットが用紙の範囲を超えています：
%1
印刷プロファイルを作成し直してください。</translation>
    </message>
</context>
<context>
    <name>PrintSolutionWizard</name>
    <message>
        <source>Top Margin</source>
        <translation>上余白</translation>
    </message>
    <message>
        <source>Left Margin</source>
        <translation>左余白</translation>
    </message>
    <message>
        <source>Create New Print Solution - %1</source>
        <translation>新しい印刷プロファイルの作成 - %1</translation>
    </message>
    <message>
        <source>Modify Print Solution - %1</source>
        <translation>印刷プロファイルの変更 - %1</translation>
    </message>
    <message>
        <source>Select Printer.</source>
        <translation>プリンターを選択します。</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>プリンター：</translation>
    </message>
    <message>
        <source>Paper Deflector</source>
        <translation>用紙ガイド</translation>
    </message>
    <message>
        <source>Please make sure paper deflector is at the proper position.</source>
        <translation>用紙ガイドが正しい位置にあることを確認してください。</translation>
    </message>
    <message>
        <source>Print Margin</source>
        <translation>印刷余白</translation>
    </message>
    <message>
        <source>Put an A4 paper into the printer, and then pressed &apos;Print&apos; Button.</source>
        <translation>プリンターに A4 用紙を 1 枚セットし、[印刷] ボタンを押してください。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Measure margins by ruler.</source>
        <translation>定規で余白を測ってください。</translation>
    </message>
    <message>
        <source>Fill values to the corresponding box.</source>
        <translation>測った値を対応する欄に入力してください。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完了</translation>
    </message>
    <message>
        <source>Print Solution Setup Finish!</source>
        <translation>印刷プロファイルの設定が完了しました！</translation>
    </message>
    <message>
        <source>Create New Print Solution</source>
        <translation>新しい印刷プロファイルの作成</translation>
    </message>
    <message>
        <source>Modify Print Solution</source>
        <translation>印刷プロファイルの変更</translation>
    </message>
    <message>
        <source>Margin Parameters</source>
        <translation>余白の値</translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>Control ID</source>
        <translation>コントロール ID</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>ComboBox</source>
        <translation>コンボボックス</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>チェックボックス</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>入力欄</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>ラベル</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>バーコード</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>データベース</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直線</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Multi-Obj</source>
        <translation>複数オブジェクト</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分割入力</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Slipwright</source>
        <translation>Slipwright 伝票印刷</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>インポート</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Do you want to save modification ?</source>
        <translation>変更を保存しますか？</translation>
    </message>
    <message>
        <source>Will exit the current interface .
Save the modification ?</source>
        <translation>現在の画面を終了します。
変更を保存しますか？</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>保存しない</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Choose an action to apply to the record ?</source>
        <translation>レコードに対する操作を選択してください</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>挿入</translation>
    </message>
    <message>
        <source>The fixed tables cannot be created.</source>
        <translation>システムテーブルを作成できません。</translation>
    </message>
    <message>
        <source>The default login cannot be stored.</source>
        <translation>既定のログインユーザーを保存できません。</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>データベース %1 を開けません：%2</translation>
    </message>
    <message>
        <source>Cannot open the database!</source>
        <translation>データベースを開けません！</translation>
    </message>
    <message>
        <source>Print_Record</source>
        <translation>印刷履歴</translation>
    </message>
    <message>
        <source>The program is already running!</source>
        <translation>プログラムはすでに実行中です！</translation>
    </message>
    <message>
        <source>Another program holds the database locked.
Try again once it is done.</source>
        <translation>別のプログラムがデータベースをロックしています。
終了してからもう一度お試しください。</translation>
    </message>
    <message>
        <source>Another copy of the program is already
running on the folder %1.
Use that copy, or close it first.</source>
        <translation>フォルダー %1 では
すでにプログラムの別のコピーが実行中です。
そのコピーを使うか、先に閉じてください。</translation>
    </message>
    <message>
        <source>The default print solution cannot be used.</source>
        <translation>既定の印刷プロファイルを使用できません。</translation>
    </message>
    <message>
        <source>Settings.ini holds offsets for %1
that no sheet can hold. Nothing prints with them:
set up its print solution again.</source>
        <translation>Settings.ini の %1 のオフセットが
用紙の範囲を超えています。これでは印刷しません：
印刷プロファイルを設定し直してください。</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 時間</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 日</translation>
    </message>
    <message>
        <source>The lock was written on the computer &quot;%1&quot;.</source>
        <translation>このロックはコンピューター「%1」で書き込まれました。</translation>
    </message>
    <message>
        <source>The lock file is empty or damaged.</source>
        <translation>ロックファイルが空か、壊れています。</translation>
    </message>
    <message>
        <source>It is %1 old.</source>
        <translation>作成から %1 経っています。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be checked. Remove it when no copy of the program uses the folder.</source>
        <translation>ロックファイル %1 を確認できません。フォルダーを使用しているプログラムがないときに削除してください。</translation>
    </message>
    <message>
        <source>The folder %1 is locked by a copy of the program
that cannot be checked from here.</source>
        <translation>フォルダー %1 は、ここからは確認できない
プログラムのコピーによってロックされています。</translation>
    </message>
    <message>
        <source>Press Ok only if no copy uses the folder:
this copy then takes the lock over.</source>
        <translation>フォルダーを使用しているコピーがない場合のみ OK を押してください：
このコピーがロックを引き継ぎます。</translation>
    </message>
    <message>
        <source>Is another copy of the program running?</source>
        <translation>プログラムの別のコピーが実行中ですか？</translation>
    </message>
    <message>
        <source>Update:update current selected record.
Insert:insert a new record.</source>
        <translation>更新：選択中のレコードを更新します。
挿入：新しいレコードを挿入します。</translation>
    </message>
    <message>
        <source>The folder takes no files!</source>
        <translation>フォルダーにファイルを書き込めません！</translation>
    </message>
    <message>
        <source>No file can be written in the folder %1,
so the program can neither lock it against a second copy
nor keep its database there. Allow writing there
(or free some space) and start again.</source>
        <translation>フォルダー %1 にはファイルを書き込めないため、
プログラムは2つ目のコピーを防ぐロックも、
データベースも置くことができません。
書き込みを許可するか（空き容量を確保して）、
もう一度起動してください。</translation>
    </message>
</context>
<context>
    <name>QRibbonMenu</name>
    <message>
        <source>Create Table</source>
        <translation>テーブルの作成</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>テーブルのコピー</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>テーブルの削除</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>テーブル名の変更</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>行の作成</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>行の削除</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>行のコピー</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>行の貼り付け</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>列の作成</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>列の変更</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>列の削除</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>Print history</source>
        <translation>印刷履歴</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>検索する内容が見つからないか、
テーブルの末尾に達しました！</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>キーワードを入力してください</translation>
    </message>
</context>
<context>
    <name>RecordCellFormat</name>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
</context>
<context>
    <name>ReplyGuard</name>
    <message>
        <source>The update server stopped answering.</source>
        <translation>更新サーバーが応答しなくなりました。</translation>
    </message>
    <message>
        <source>The update server sends too slowly.</source>
        <translation>更新サーバーの送信が遅すぎます。</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>並べ替える前に変更したデータを保存しますか？</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>保存しないと並べ替えできません！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>変更したデータの保存中にエラーが発生しました！</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>検索または置換</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>検索する文字列：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>完全一致で検索</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>置換後の文字列</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>すべての列で置換</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>置換</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>すべて置換</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search:</source>
        <translation>検索：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>完全一致で検索</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>すべてのフォルダー</translation>
    </message>
    <message>
        <source>Specify Folder</source>
        <translation>フォルダーを指定</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>テンプレート</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Search Template</source>
        <translation>テンプレートの検索</translation>
    </message>
    <message>
        <source>Key word should not be empty.</source>
        <translation>キーワードを入力してください。</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>検索に失敗しました！</translation>
    </message>
    <message>
        <source>The current system does not search the relevant 
tickets, please research.</source>
        <translation>該当する伝票が
見つかりません。検索し直してください。</translation>
    </message>
</context>
<context>
    <name>SearchTicketResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>検索結果</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>見つかりません！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>SelectTableWidget</name>
    <message>
        <source>Please select the sheet to import:</source>
        <translation>インポートするシートを選択してください：</translation>
    </message>
</context>
<context>
    <name>SelectionMask</name>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
</context>
<context>
    <name>SeperateEditSection</name>
    <message>
        <source>Preset</source>
        <translation>既定値</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source>Num Editable</source>
        <translation>入力桁数</translation>
    </message>
    <message>
        <source>Width Of Label</source>
        <translation>区切りの幅</translation>
    </message>
    <message>
        <source>Unit Max</source>
        <translation>最高単位</translation>
    </message>
    <message>
        <source>Unit Min</source>
        <translation>最低単位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>Prefix all</source>
        <translation>すべてに接頭</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>接頭</translation>
    </message>
    <message>
        <source>Monetary</source>
        <translation>金額</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身分証</translation>
    </message>
    <message>
        <source>Post Num</source>
        <translation>郵便番号</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>No Prefix</source>
        <translation>接頭なし</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>ゼロ</translation>
    </message>
    <message>
        <source>Invalid Unit Limit!</source>
        <translation>単位の範囲が無効です！</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Print Solutions</source>
        <translation>印刷プロファイル</translation>
    </message>
    <message>
        <source>Import From Old DB</source>
        <translation>旧データベースからインポート</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>連絡先</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
</context>
<context>
    <name>SystemQueue</name>
    <message>
        <source>The connection to the print spooler was lost.</source>
        <translation>印刷スプーラーとの接続が切断されました。</translation>
    </message>
    <message>
        <source>The print spooler did not answer within %1 seconds.</source>
        <translation>印刷スプーラーが %1 秒以内に応答しませんでした。</translation>
    </message>
    <message>
        <source>The ticket may still be printed once it answers.</source>
        <translation>応答が戻ると伝票が印刷される場合があります。</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Save Info Form</source>
        <translation>顧客情報テーブルを保存</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>テーブル</translation>
    </message>
    <message>
        <source>Info
Table</source>
        <translation>情報
テーブル</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>顧客情報テーブルのその他の操作</translation>
    </message>
    <message>
        <source>Lock
Table</source>
        <translation>テーブル
ロック</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>テーブルをロック</translation>
    </message>
    <message>
        <source>Column And Row</source>
        <translation>行と列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>列のその他の操作</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>行のその他の操作</translation>
    </message>
    <message>
        <source>Common Use</source>
        <translation>よく使う機能</translation>
    </message>
    <message>
        <source>Find
Replace</source>
        <translation>検索
置換</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print Info Form</source>
        <translation>顧客情報テーブルを印刷</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to ticket management.</source>
        <translation>伝票管理に戻ります。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Refresh
Table</source>
        <translation>テーブル
更新</translation>
    </message>
    <message>
        <source>Refresh Current Table</source>
        <translation>現在のテーブルを更新</translation>
    </message>
    <message>
        <source>Clear
Table</source>
        <translation>テーブル
クリア</translation>
    </message>
    <message>
        <source>Clear Current Table</source>
        <translation>現在のテーブルをクリア</translation>
    </message>
    <message>
        <source>Import
Table</source>
        <translation>テーブル
インポート</translation>
    </message>
    <message>
        <source>Import Current Table</source>
        <translation>現在のテーブルにインポート</translation>
    </message>
    <message>
        <source>Export
Table</source>
        <translation>テーブル
エクスポート</translation>
    </message>
    <message>
        <source>Export Print History Table</source>
        <translation>印刷履歴テーブルをエクスポート</translation>
    </message>
    <message>
        <source>Export Current Table</source>
        <translation>現在のテーブルをエクスポート</translation>
    </message>
</context>
<context>
    <name>TabPageTicketDesignEdit</name>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>伝票</translation>
    </message>
    <message>
        <source>Ticket
Save</source>
        <translation>伝票
保存</translation>
    </message>
    <message>
        <source>Ticket
Restore</source>
        <translation>伝票
復元</translation>
    </message>
    <message>
        <source>Ticket
Properties</source>
        <translation>伝票
プロパティ</translation>
    </message>
    <message>
        <source>Ticket
Formula</source>
        <translation>伝票
数式</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
    <message>
        <source>Paste Items</source>
        <translation>オブジェクトを貼り付け</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>オブジェクトを削除</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Back to ticket management.</source>
        <translation>伝票管理に戻ります。</translation>
    </message>
</context>
<context>
    <name>TabPageTicketManagementSW</name>
    <message>
        <source>System setting</source>
        <translation>システム設定</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>ここでシステムの各種設定を行えます</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>取扱説明書を開く</translation>
    </message>
</context>
<context>
    <name>TabPageTicketManagementStart</name>
    <message>
        <source>Clipboard</source>
        <translation>クリップボード</translation>
    </message>
    <message>
        <source>Paste(V)</source>
        <translation>貼り付け(V)</translation>
    </message>
    <message>
        <source>Paste the ticket on the clipboard into the folder</source>
        <translation>クリップボードの伝票をフォルダーに貼り付けます</translation>
    </message>
    <message>
        <source>Cut(X)</source>
        <translation>切り取り(X)</translation>
    </message>
    <message>
        <source>Copy(C)</source>
        <translation>コピー(C)</translation>
    </message>
    <message>
        <source>Folder Edit</source>
        <translation>フォルダー編集</translation>
    </message>
    <message>
        <source>Create
folder</source>
        <translation>フォルダー
作成</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>フォルダーを作成</translation>
    </message>
    <message>
        <source>Delete
folder</source>
        <translation>フォルダー
削除</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Rename
folder</source>
        <translation>名前
変更</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>フォルダー名を変更</translation>
    </message>
    <message>
        <source>Ticket Edit</source>
        <translation>伝票編集</translation>
    </message>
    <message>
        <source>Create
ticket</source>
        <translation>伝票
作成</translation>
    </message>
    <message>
        <source>Create ticket</source>
        <translation>伝票を作成</translation>
    </message>
    <message>
        <source>Delete
ticket</source>
        <translation>伝票
削除</translation>
    </message>
    <message>
        <source>Delete ticket</source>
        <translation>伝票を削除</translation>
    </message>
    <message>
        <source>Rename
ticket</source>
        <translation>伝票名
変更</translation>
    </message>
    <message>
        <source>Rename ticket</source>
        <translation>伝票名を変更</translation>
    </message>
    <message>
        <source>File</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Export
ticket</source>
        <translation>伝票
書き出し</translation>
    </message>
    <message>
        <source>Export ticket</source>
        <translation>伝票をエクスポート</translation>
    </message>
    <message>
        <source>Import
ticket</source>
        <translation>伝票
読み込み</translation>
    </message>
    <message>
        <source>Import ticket</source>
        <translation>伝票をインポート</translation>
    </message>
    <message>
        <source>Common Use</source>
        <translation>よく使う機能</translation>
    </message>
    <message>
        <source>Search
Tickets</source>
        <translation>伝票
検索</translation>
    </message>
    <message>
        <source>Search tickets</source>
        <translation>伝票を検索</translation>
    </message>
    <message>
        <source>Print Solution:</source>
        <translation>印刷設定：</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>取扱説明書を開く</translation>
    </message>
</context>
<context>
    <name>TabPageTicketPrint</name>
    <message>
        <source>Files</source>
        <translation>ファイル</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Print
Ticket</source>
        <translation>伝票
印刷</translation>
    </message>
    <message>
        <source>Print current ticket</source>
        <translation>現在の伝票を印刷</translation>
    </message>
    <message>
        <source>Batch
Print</source>
        <translation>一括
印刷</translation>
    </message>
    <message>
        <source>Batch Print tickets</source>
        <translation>伝票を一括印刷</translation>
    </message>
    <message>
        <source>Preview
Ticket</source>
        <translation>印刷
プレビュー</translation>
    </message>
    <message>
        <source>Preview current ticket</source>
        <translation>現在の伝票をプレビュー</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Close to ticket management.</source>
        <translation>閉じて伝票管理に戻ります。</translation>
    </message>
    <message>
        <source>Print Solution:</source>
        <translation>印刷設定：</translation>
    </message>
    <message>
        <source>Change the print solution</source>
        <translation>印刷プロファイルを切り替え</translation>
    </message>
    <message>
        <source>About</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>取扱説明書を開く</translation>
    </message>
    <message>
        <source>Clean ticket information</source>
        <translation>伝票の内容をクリア</translation>
    </message>
    <message>
        <source>Save Information</source>
        <translation>伝票の内容を保存</translation>
    </message>
</context>
<context>
    <name>TableSettingsWidget</name>
    <message>
        <source>Import Method:</source>
        <translation>インポート方法：</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>上書き</translation>
    </message>
    <message>
        <source>Import Content:</source>
        <translation>範囲：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>すべて</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>一部</translation>
    </message>
    <message>
        <source>First</source>
        <translation>開始</translation>
    </message>
    <message>
        <source>To</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>テーブルの列</translation>
    </message>
    <message>
        <source>Worksheet Listing</source>
        <translation>ワークシートの列</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>切り取り</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前の変更</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>デザイン</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>一括印刷</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>照会</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TicketFolder</name>
    <message>
        <source>No More</source>
        <translation>これ以上ありません</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>貼り付け</translation>
    </message>
</context>
<context>
    <name>TicketPropertyDlg</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Browse Background Picture.</source>
        <translation>背景画像を参照します。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>印刷</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>塗りつぶしの色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>アイコン</translation>
    </message>
    <message>
        <source>Click to Browse Icon.</source>
        <translation>クリックしてアイコンを参照します。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>幅：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高さ：</translation>
    </message>
    <message>
        <source>%1 Property</source>
        <translation>%1 のプロパティ</translation>
    </message>
    <message>
        <source>Browse Picture</source>
        <translation>画像の参照</translation>
    </message>
    <message>
        <source>Invalid size value.</source>
        <translation>サイズの値が無効です。</translation>
    </message>
    <message>
        <source>Background image should not be empty.</source>
        <translation>背景画像を指定してください。</translation>
    </message>
    <message>
        <source>Image(*.jpg *.jpeg *.png *.svg *.gif *.bmp)</source>
        <translation>画像(*.jpg *.jpeg *.png *.svg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TopTabBar</name>
    <message>
        <source>Management</source>
        <translation>伝票管理</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Version Info:</source>
        <translation>バージョン情報：</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>インストール</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>次回から通知しない。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>ダウンロード</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>確認中...</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作はキャンセルされました</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>更新パッケージが壊れています。</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>ネットワーク接続を確認してください。</translation>
    </message>
    <message>
        <source>No update address is set, so no newer version was looked for.
It is set in &quot;Settings.ini&quot;, group &quot;AppUpdate&quot;, key &quot;manifestUrl&quot;.</source>
        <translation>更新アドレスが未設定のため、確認していません。
設定先：&quot;Settings.ini&quot;、グループ &quot;AppUpdate&quot;、キー &quot;manifestUrl&quot;</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>最新バージョンです。</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>The update information is not readable.</source>
        <translation>更新情報を読み取れません。</translation>
    </message>
    <message>
        <source>The update package is not offered over a secure connection.</source>
        <translation>更新パッケージが安全な接続で提供されていません。</translation>
    </message>
    <message>
        <source>The update package is announced larger than any installer can be.</source>
        <translation>更新パッケージの公表サイズが、インストーラーとしてあり得ない大きさです。</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>処理中...</translation>
    </message>
</context>
<context>
    <name>XlsxCellFormatter</name>
    <message>
        <source>Damaged workbook styles: %1</source>
        <translation>ブックのスタイルが破損しています：%1</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook archive cannot be read (error %1).</source>
        <translation>ブックのアーカイブを読み込めません（エラー %1）。</translation>
    </message>
    <message>
        <source>The workbook part %1 has no %2 element.</source>
        <translation>ブックのパーツ %1 に %2 要素がありません。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged or too large.</source>
        <translation>ブックのパーツ %1 は破損しているか大きすぎます。</translation>
    </message>
    <message>
        <source>The workbook archive is damaged.</source>
        <translation>ブックのアーカイブが破損しています。</translation>
    </message>
    <message>
        <source>Row %1 is beyond the sheet.</source>
        <translation>%1 行目はシートの範囲外です。</translation>
    </message>
    <message>
        <source>The workbook part %1 is missing.</source>
        <translation>ブックのパーツ %1 がありません。</translation>
    </message>
    <message>
        <source>The workbook part %1 cannot be read.</source>
        <translation>ブックのパーツ %1 を読み込めません。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged (error %2).</source>
        <translation>ブックのパーツ %1 が破損しています（エラー %2）。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged: %2</source>
        <translation>ブックのパーツ %1 が破損しています：%2</translation>
    </message>
</context>
<context>
    <name>XlsxSharedStrings</name>
    <message>
        <source>The workbook&apos;s table of shared texts is damaged or too large.</source>
        <translation>ブックの共有テキスト表が破損しているか大きすぎます。</translation>
    </message>
</context>
<context>
    <name>XlsxSheetParser</name>
    <message>
        <source>The worksheet is damaged: %1</source>
        <translation>ワークシートが破損しています：%1</translation>
    </message>
    <message>
        <source>A cell lies beyond the last column.</source>
        <translation>最終列より右にセルがあります。</translation>
    </message>
    <message>
        <source>A cell names a shared text that is missing.</source>
        <translation>存在しない共有テキストを参照しているセルがあります。</translation>
    </message>
</context>
</TS>
