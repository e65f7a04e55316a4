<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
</context>
<context>
    <name>BarcodeSection</name>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Symbology</source>
        <translation>码制</translation>
    </message>
    <message>
        <source>Readable</source>
        <translation>可读文字</translation>
    </message>
    <message>
        <source>QR Version</source>
        <translation>QR 版本</translation>
    </message>
    <message>
        <source>QR Correct</source>
        <translation>QR 纠错</translation>
    </message>
    <message>
        <source>Keep Size</source>
        <translation>保持尺寸</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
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
        <translation>较高</translation>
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
        <translation>打印前是否保存已修改的数据？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>已成功保存修改的数据！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>Clear Table ?</source>
        <translation>清空表格？</translation>
    </message>
    <message>
        <source>Save modified data before back?</source>
        <translation>返回前是否保存已修改的数据？</translation>
    </message>
</context>
<context>
    <name>CheckBoxSection</name>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>样式</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>分组</translation>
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
        <translation>预设值</translation>
    </message>
    <message>
        <source>From DB</source>
        <translation>来自数据库</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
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
        <translation>联系我们</translation>
    </message>
    <message>
        <source>Tel:</source>
        <translation>电话：</translation>
    </message>
    <message>
        <source>Web Site:</source>
        <translation>网站：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>ControlManage</name>
    <message>
        <source>Line_</source>
        <translation>直线_</translation>
    </message>
    <message>
        <source>Rect_</source>
        <translation>矩形_</translation>
    </message>
    <message>
        <source>Edit_</source>
        <translation>编辑框_</translation>
    </message>
    <message>
        <source>FinancialEdit_</source>
        <translation>金额框_</translation>
    </message>
    <message>
        <source>SeperateEdit_</source>
        <translation>分格框_</translation>
    </message>
    <message>
        <source>CheckBox_</source>
        <translation>复选框_</translation>
    </message>
    <message>
        <source>Label_</source>
        <translation>标签_</translation>
    </message>
    <message>
        <source>ComboBox_</source>
        <translation>下拉框_</translation>
    </message>
    <message>
        <source>Datetime_</source>
        <translation>日期时间_</translation>
    </message>
    <message>
        <source>Picture_</source>
        <translation>图片_</translation>
    </message>
    <message>
        <source>Barcode_</source>
        <translation>条形码_</translation>
    </message>
    <message>
        <source>Table_</source>
        <translation>表格_</translation>
    </message>
</context>
<context>
    <name>DataBaseSection</name>
    <message>
        <source>Bind</source>
        <translation>绑定</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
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
        <translation>实时</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Split Ref.</source>
        <translation>分隔方式</translation>
    </message>
    <message>
        <source>Order</source>
        <translation>顺序</translation>
    </message>
    <message>
        <source>CN 1</source>
        <translation>中文 1</translation>
    </message>
    <message>
        <source>CN 2</source>
        <translation>中文 2</translation>
    </message>
    <message>
        <source>CN 3</source>
        <translation>中文 3</translation>
    </message>
    <message>
        <source>Arabic 1</source>
        <translation>阿拉伯数字 1</translation>
    </message>
    <message>
        <source>Arabic 2</source>
        <translation>阿拉伯数字 2</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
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
        <translation>时-分-秒</translation>
    </message>
    <message>
        <source>Hour-Minute</source>
        <translation>时-分</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分隔符</translation>
    </message>
</context>
<context>
    <name>DesignToolBar</name>
    <message>
        <source>Selector</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>ComboBox</source>
        <translation>下拉框</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>矩形</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>复选框</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>金额框</translation>
    </message>
    <message>
        <source>Datetime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑框</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Separator</source>
        <translation>分格框</translation>
    </message>
</context>
<context>
    <name>DesignWorkSpace</name>
    <message>
        <source>Saved!</source>
        <translation>已保存！</translation>
    </message>
    <message>
        <source>Failed to Save!</source>
        <translation>保存失败！</translation>
    </message>
</context>
<context>
    <name>DownloadWorker</name>
    <message>
        <source>The update address must use a secure connection (https).</source>
        <translation>更新地址必须使用安全连接（https）。</translation>
    </message>
    <message>
        <source>The update package cannot be written: %1</source>
        <translation>无法写入更新包：%1</translation>
    </message>
    <message>
        <source>The update package is larger than announced.</source>
        <translation>更新包大于声明的大小。</translation>
    </message>
    <message>
        <source>The update package does not match its announced size and checksum.</source>
        <translation>更新包与声明的大小和校验和不符。</translation>
    </message>
    <message>
        <source>The update package cannot be written.</source>
        <translation>无法写入更新包。</translation>
    </message>
    <message>
        <source>The update information is too large.</source>
        <translation>更新信息过大。</translation>
    </message>
</context>
<context>
    <name>EditSection</name>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Custom Format</source>
        <translation>自定义格式</translation>
    </message>
    <message>
        <source>Clear Zero</source>
        <translation>清零</translation>
    </message>
    <message>
        <source>Placeholder</source>
        <translation>占位文字</translation>
    </message>
    <message>
        <source>&lt;None&gt;</source>
        <translation>&lt;无&gt;</translation>
    </message>
    <message>
        <source>人民币</source>
        <translation>人民币</translation>
    </message>
    <message>
        <source>美元</source>
        <translation>美元</translation>
    </message>
    <message>
        <source>港元</source>
        <translation>港元</translation>
    </message>
    <message>
        <source>日元</source>
        <translation>日元</translation>
    </message>
    <message>
        <source>欧元</source>
        <translation>欧元</translation>
    </message>
    <message>
        <source>英镑</source>
        <translation>英镑</translation>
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
        <translation>文本</translation>
    </message>
    <message>
        <source>Digit</source>
        <translation>数字</translation>
    </message>
    <message>
        <source>Money Format CN 1</source>
        <translation>中文金额格式 1</translation>
    </message>
    <message>
        <source>Money Format CN 2</source>
        <translation>中文金额格式 2</translation>
    </message>
    <message>
        <source>Money Format CN 3</source>
        <translation>中文金额格式 3</translation>
    </message>
    <message>
        <source>Money Format CN 4 USD</source>
        <translation>中文金额格式 4 美元</translation>
    </message>
    <message>
        <source>Money Format CN 5</source>
        <translation>中文金额格式 5</translation>
    </message>
    <message>
        <source>Money Format EN</source>
        <translation>英文金额格式</translation>
    </message>
    <message>
        <source>Serial Num</source>
        <translation>流水号</translation>
    </message>
    <message>
        <source>Remark</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>Customize</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>User RegExp</source>
        <translation>正则表达式</translation>
    </message>
</context>
<context>
    <name>ExcelExportSteps</name>
    <message>
        <source>The file cannot be opened</source>
        <translation>无法打开该文件</translation>
    </message>
    <message>
        <source>No program on this computer opens the workbook. It has been saved as:
%1</source>
        <translation>这台电脑上没有能打开该工作簿的程序。工作簿已保存为：
%1</translation>
    </message>
    <message>
        <source>The provider was not found.
The program may not be installed correctly</source>
        <translation>未找到提供程序。
程序可能没有正确安装</translation>
    </message>
    <message>
        <source>Failed to export database!</source>
        <translation>导出数据失败！</translation>
    </message>
    <message>
        <source>Carry Out</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>The file has been exported, is it open now？</source>
        <translation>文件已导出，是否现在打开？</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>保存文件</translation>
    </message>
    <message>
        <source>Excel File (*.xlsx)</source>
        <translation>Excel 文件 (*.xlsx)</translation>
    </message>
</context>
<context>
    <name>ExcelWriter</name>
    <message>
        <source>Only .xlsx workbooks can be written.</source>
        <translation>只能写入 .xlsx 工作簿。</translation>
    </message>
    <message>
        <source>The program&apos;s own files cannot be replaced.</source>
        <translation>不能替换程序自身的文件。</translation>
    </message>
    <message>
        <source>The folder does not exist.</source>
        <translation>文件夹不存在。</translation>
    </message>
    <message>
        <source>The workbook writer is not installed.</source>
        <translation>未安装工作簿写入组件。</translation>
    </message>
    <message>
        <source>The folder cannot be written.</source>
        <translation>无法写入该文件夹。</translation>
    </message>
    <message>
        <source>The workbook cannot be created.</source>
        <translation>无法创建工作簿。</translation>
    </message>
    <message>
        <source>No workbook is open.</source>
        <translation>没有打开的工作簿。</translation>
    </message>
    <message>
        <source>A sheet needs at least one column.</source>
        <translation>工作表至少需要一列。</translation>
    </message>
    <message>
        <source>The sheet name is not accepted: </source>
        <translation>不接受此工作表名称：</translation>
    </message>
    <message>
        <source>No sheet to write to.</source>
        <translation>没有可写入的工作表。</translation>
    </message>
    <message>
        <source>The workbook cannot take the target&apos;s place.</source>
        <translation>工作簿无法替换目标文件。</translation>
    </message>
</context>
<context>
    <name>FileDataStreamHandle</name>
    <message>
        <source>Export Ticket</source>
        <translation>导出票据</translation>
    </message>
    <message>
        <source>Import Ticket</source>
        <translation>导入票据</translation>
    </message>
    <message>
        <source>Ticket File(*.sw )</source>
        <translation>票据文件(*.sw )</translation>
    </message>
    <message>
        <source>Ticket Files(*.sw *.S16 *.S17 )</source>
        <translation>票据文件(*.sw *.S16 *.S17 )</translation>
    </message>
</context>
<context>
    <name>FillInWidget</name>
    <message>
        <source>Management</source>
        <translation>票据管理</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>Edit</source>
        <comment>filling in a ticket</comment>
        <translation>编辑</translation>
    </message>
</context>
<context>
    <name>FillInWorkSpace</name>
    <message>
        <source>No Available Print Solution. 
Please create a print solution.</source>
        <translation>没有可用的打印方案。
请先新建打印方案。</translation>
    </message>
    <message>
        <source>Content should be filled in to the required controls.</source>
        <translation>请填写所有必填项。</translation>
    </message>
</context>
<context>
    <name>FinancialEditSection</name>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Unit Max</source>
        <translation>最高单位</translation>
    </message>
    <message>
        <source>Unit Min</source>
        <translation>最低单位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Show Zero</source>
        <translation>显示零</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>货币</translation>
    </message>
    <message>
        <source>Unit Height</source>
        <translation>单位行高</translation>
    </message>
    <message>
        <source>Invalid Unit Limit!</source>
        <translation>单位范围无效！</translation>
    </message>
</context>
<context>
    <name>FolderTabWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>请输入关键字</translation>
    </message>
</context>
<context>
    <name>FontSection</name>
    <message>
        <source>Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>HCenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>VCenter</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Fill Rule</source>
        <translation>填充方式</translation>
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
        <translation>自动换行</translation>
    </message>
    <message>
        <source>Shrink</source>
        <translation>缩小字体</translation>
    </message>
    <message>
        <source>Word wrap and shrink</source>
        <translation>自动换行并缩小字体</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>FxController</name>
    <message>
        <source>Expected &apos;=&apos;</source>
        <translation>缺少“=”</translation>
    </message>
    <message>
        <source>Unexpected &apos;=&apos;</source>
        <translation>多余的“=”</translation>
    </message>
    <message>
        <source>[%1] and [%2] not found.</source>
        <translation>找不到 [%1] 和 [%2]。</translation>
    </message>
    <message>
        <source>[%1] not found.</source>
        <translation>找不到 [%1]。</translation>
    </message>
    <message>
        <source>Unexpected operator.</source>
        <translation>多余的运算符。</translation>
    </message>
    <message>
        <source>Expected an operator between two obj.</source>
        <translation>两个对象之间缺少运算符。</translation>
    </message>
    <message>
        <source>Expected an operator between Number and Obj.</source>
        <translation>数字和对象之间缺少运算符。</translation>
    </message>
    <message>
        <source>Unexpected operator &apos;%1&apos;.</source>
        <translation>多余的运算符“%1”。</translation>
    </message>
    <message>
        <source>Unexpected character &apos;%1&apos;.</source>
        <translation>无效的字符“%1”。</translation>
    </message>
    <message>
        <source>[%1] not found!</source>
        <translation>找不到 [%1]！</translation>
    </message>
    <message>
        <source>[%1]&apos;s content not available for arithmetic.</source>
        <translation>[%1] 的内容无法参与运算。</translation>
    </message>
    <message>
        <source>The formula took too long and was stopped.</source>
        <translation>公式运行时间过长，已停止。</translation>
    </message>
    <message>
        <source>The formulas are too long: at most %1 characters.</source>
        <translation>公式过长：最多 %1 个字符。</translation>
    </message>
    <message>
        <source>[%1]&apos;s result is not a finite number.</source>
        <translation>[%1] 的结果不是有限的数值。</translation>
    </message>
</context>
<context>
    <name>FxEditDialog</name>
    <message>
        <source>Formula Edit</source>
        <translation>公式编辑</translation>
    </message>
    <message>
        <source>Arithmetic:   [Total]=[Sub1]+[Sub2]+[Sub3]
Equation:   [Num1]=[Num2]</source>
        <translation>运算：   [合计]=[小计1]+[小计2]+[小计3]
等式：   [数值1]=[数值2]</translation>
    </message>
    <message>
        <source>Press to add obj.</source>
        <translation>点击添加对象。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Error at line %1: </source>
        <translation>第 %1 行出错：</translation>
    </message>
    <message>
        <source>Failed to save the formulas.</source>
        <translation>保存公式失败。</translation>
    </message>
</context>
<context>
    <name>GraphicsScene</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>HistoryRecord</name>
    <message>
        <source>History</source>
        <translation>历史记录</translation>
    </message>
    <message>
        <source>total</source>
        <translation>共</translation>
    </message>
    <message>
        <source>ticket(s)</source>
        <translation>张票据</translation>
    </message>
    <message>
        <source>Clear History</source>
        <translation>清除历史记录</translation>
    </message>
    <message>
        <source>Expand</source>
        <translation>展开</translation>
    </message>
    <message>
        <source>Add New Record</source>
        <translation>新增记录</translation>
    </message>
    <message>
        <source>Add a new record right now ~~</source>
        <translation>立即新增一条记录吧~~</translation>
    </message>
    <message>
        <source>No More</source>
        <translation>没有更多了</translation>
    </message>
    <message>
        <source>Unexpand</source>
        <translation>收起</translation>
    </message>
    <message>
        <source>Do you want to clear all history?</source>
        <translation>是否清除全部历史记录？</translation>
    </message>
    <message>
        <source>After clearing the history, the history cannot be 
recovered!</source>
        <translation>清除后，历史记录将无法
恢复！</translation>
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
        <translation>ID 只能包含汉字、
英文字母、数字和下划线！</translation>
    </message>
    <message>
        <source>The ID is already exist!</source>
        <translation>该 ID 已存在！</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is a reserved word and cannot be an ID!</source>
        <translation>“%1”是保留字，不能用作 ID！</translation>
    </message>
</context>
<context>
    <name>ImportBatchDialog</name>
    <message>
        <source>Previous</source>
        <translation>上一步</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Match Column Name</source>
        <translation>匹配列名</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Tips</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Microsoft Excel file empty</source>
        <translation>Microsoft Excel 文件为空</translation>
    </message>
    <message>
        <source>File Does Not Exist</source>
        <translation>文件不存在</translation>
    </message>
    <message>
        <source>Microsoft Excel unable to open</source>
        <translation>无法打开 Microsoft Excel 文件</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>Remove every row of the batch table?</source>
        <translation>删除批量表的所有行吗？</translation>
    </message>
    <message>
        <source>The sheet has no rows to import, so Cover leaves the batch table empty.</source>
        <translation>工作表中没有可导入的行，覆盖会使批量表变为空。</translation>
    </message>
    <message>
        <source>No worksheet column is matched, so Cover replaces every row with an empty one.</source>
        <translation>没有匹配任何工作表列，覆盖会把每一行都替换为空行。</translation>
    </message>
    <message>
        <source>The workbook cannot be read.</source>
        <translation>无法读取该工作簿。</translation>
    </message>
</context>
<context>
    <name>ImportFromOldDbDialog</name>
    <message>
        <source>Select file to import:</source>
        <translation>选择要导入的文件：</translation>
    </message>
    <message>
        <source>Select Database File</source>
        <translation>选择数据库文件</translation>
    </message>
    <message>
        <source>Files (*.P16 *.P17 )</source>
        <translation>文件 (*.P16 *.P17 )</translation>
    </message>
    <message>
        <source>Please specify a file to import.</source>
        <translation>请指定要导入的文件。</translation>
    </message>
    <message>
        <source>This is an invalid file
Please specify a file to import.</source>
        <translation>这是一个无效的文件
请指定要导入的文件。</translation>
    </message>
    <message>
        <source>Data Imported! Slipwright is going to restart.</source>
        <translation>数据已导入！Slipwright 即将重新启动。</translation>
    </message>
    <message>
        <source>Your previous database is kept as GGJQ.cr2.bak in the program folder.</source>
        <translation>原数据库已保存为程序文件夹中的 GGJQ.cr2.bak。</translation>
    </message>
    <message>
        <source>Failed to import!</source>
        <translation>导入失败！</translation>
    </message>
</context>
<context>
    <name>InfoBrowseWidget</name>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Save %1 modified data before level ?</source>
        <translation>离开前是否保存 %1 中已修改的数据？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>已成功保存修改的数据！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>SW Data sheet.xlsx</source>
        <translation>SW 数据表.xlsx</translation>
    </message>
    <message>
        <source>Failed to import !</source>
        <translation>导入失败！</translation>
    </message>
    <message>
        <source>These sheets could not be made into tables:
%1</source>
        <translation>以下工作表无法生成表格：
%1</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry,
or change the database file property to not read-only,
or save the extension of the Excel file 
&apos;xlsx&apos; as &apos;xls&apos; format,
or check if the program is installed correctly.</source>
        <translation>无法打开数据库文件
请关闭数据库文件后重试，
或将数据库文件的属性改为非只读，
或将扩展名为“xlsx”的 Excel 文件
另存为“xls”格式，
或检查程序是否已正确安装。</translation>
    </message>
    <message>
        <source>Column name or Table name should contain 
 Chinese characters,English letters, 
 Digits, underline only,and not be empty!</source>
        <translation>列名或表名只能包含
 汉字、英文字母、
 数字和下划线，且不能为空！</translation>
    </message>
    <message>
        <source>Sheet %1 has more than %2 columns,
more than a table can hold.
Nothing was imported.</source>
        <translation>工作表 %1 的列数超过 %2，
超出了一个表格所能容纳的列数。
未导入任何内容。</translation>
    </message>
    <message>
        <source>Column name %1 is repeated.
Column names should differ from each other 
(letter case is ignored).</source>
        <translation>列名 %1 重复。
各列名应互不相同
（不区分大小写）。</translation>
    </message>
    <message>
        <source>The workbook cannot be read.</source>
        <translation>无法读取该工作簿。</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>请输入关键字</translation>
    </message>
    <message>
        <source>Select Excel File</source>
        <translation>选择 Excel 文件</translation>
    </message>
    <message>
        <source>Excel File(*.xls *.xlsx)</source>
        <translation>Excel 文件(*.xls *.xlsx)</translation>
    </message>
</context>
<context>
    <name>InfoTabWidget</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>InfoWidget</name>
    <message>
        <source>No info tables !</source>
        <translation>没有客户信息表！</translation>
    </message>
    <message>
        <source>Please create info tables first !</source>
        <translation>请先创建客户信息表！</translation>
    </message>
    <message>
        <source>Info name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>信息表名称只能包含汉字、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Column name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>列名只能包含汉字、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Create Table</source>
        <translation>新建表</translation>
    </message>
    <message>
        <source>Info Name</source>
        <translation>信息表名称</translation>
    </message>
    <message>
        <source>Failed to create info !</source>
        <translation>创建客户信息表失败！</translation>
    </message>
    <message>
        <source>Info name already exist.</source>
        <translation>信息表名称已存在。</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名信息表</translation>
    </message>
    <message>
        <source>Failed to rename info !</source>
        <translation>重命名客户信息表失败！</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表</translation>
    </message>
    <message>
        <source>Failed to copy Info !</source>
        <translation>复制客户信息表失败！</translation>
    </message>
    <message>
        <source>Copy Info Table error !</source>
        <translation>复制客户信息表出错！</translation>
    </message>
    <message>
        <source>Please try again !</source>
        <translation>请重试！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>刷新表格前是否保存已修改的数据？</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>新建列</translation>
    </message>
    <message>
        <source>Column Name</source>
        <translation>列名</translation>
    </message>
    <message>
        <source>Failed to create column !</source>
        <translation>创建列失败！</translation>
    </message>
    <message>
        <source>Column name already exist.</source>
        <translation>列名已存在。</translation>
    </message>
    <message>
        <source>Failed to modify column name !</source>
        <translation>修改列名失败！</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>修改列</translation>
    </message>
    <message>
        <source>Delete Field error!</source>
        <translation>删除列出错！</translation>
    </message>
    <message>
        <source>Delete Field %1 ?</source>
        <translation>删除列 %1？</translation>
    </message>
    <message>
        <source>Delete Field success!</source>
        <translation>删除列成功！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>删除 %1？</translation>
    </message>
    <message>
        <source>%1 delete error!</source>
        <translation>删除 %1 出错！</translation>
    </message>
    <message>
        <source>Lock Table error!</source>
        <translation>锁定表格出错！</translation>
    </message>
    <message>
        <source>Create row error !</source>
        <translation>新建行出错！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>删除所选行？</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>删除行出错！</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>删除行成功！</translation>
    </message>
    <message>
        <source>None Data copied!</source>
        <translation>没有复制任何数据！</translation>
    </message>
    <message>
        <source>Paste Data Error!</source>
        <translation>粘贴数据出错！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table ?</source>
        <translation>刷新表格前是否保存已修改的数据？</translation>
    </message>
    <message>
        <source>Save modified data Success!</source>
        <translation>已成功保存修改的数据！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>找不到要搜索的内容，
或已到达表格末尾！</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>找不到匹配的记录！</translation>
    </message>
</context>
<context>
    <name>LegacySource</name>
    <message>
        <source>Unrecognized database format &apos;%1&apos;.</source>
        <translation>无法识别的数据库格式“%1”。</translation>
    </message>
    <message>
        <source>Table &apos;%1&apos; holds more values than can be read at once.</source>
        <translation>表“%1”中的数据过多，无法一次读取。</translation>
    </message>
    <message>
        <source>No column was named for table &apos;%1&apos;.</source>
        <translation>未给表“%1”指定任何列。</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; does not exist.</source>
        <translation>表“%1”不存在。</translation>
    </message>
    <message>
        <source>The column &apos;%1&apos; does not exist in table &apos;%2&apos;.</source>
        <translation>表“%2”中不存在列“%1”。</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>对象已关闭时不允许此操作。</translation>
    </message>
    <message>
        <source>Not enough memory to read the file.</source>
        <translation>内存不足，无法读取文件。</translation>
    </message>
    <message>
        <source>The table &apos;%1&apos; cannot be read.</source>
        <translation>无法读取表“%1”。</translation>
    </message>
    <message>
        <source>The Access database &apos;%1&apos; is damaged and cannot be read.</source>
        <translation>Access 数据库“%1”已损坏，无法读取。</translation>
    </message>
    <message>
        <source>The Access database &apos;%1&apos; cannot be read on this system (damaged, or a newer or encrypted format).</source>
        <translation>无法在本系统上读取 Access 数据库“%1”（文件已损坏，或为较新的格式或加密格式）。</translation>
    </message>
    <message>
        <source>The catalogue of the Access database cannot be read.</source>
        <translation>无法读取 Access 数据库的目录。</translation>
    </message>
    <message>
        <source>The file cannot be opened now: no process could be started to check it first (%1). Try again later.</source>
        <translation>现在无法打开文件：无法启动用于事先检查该文件的进程（%1）。请稍后重试。</translation>
    </message>
</context>
<context>
    <name>LegacyXlsBackend</name>
    <message>
        <source>The workbook cannot be read: %1 (error %2).</source>
        <translation>无法读取工作簿：%1（错误 %2）。</translation>
    </message>
    <message>
        <source>The workbook is damaged and cannot be read.</source>
        <translation>工作簿已损坏，无法读取。</translation>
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
        <translation>简单 高效</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账户</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>User</source>
        <translation>用户</translation>
    </message>
    <message>
        <source>Passwd</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>User name does not exist</source>
        <translation>用户名不存在</translation>
    </message>
    <message>
        <source>Wrong password</source>
        <translation>密码错误</translation>
    </message>
</context>
<context>
    <name>MainWidgetController</name>
    <message>
        <source>Save modified data Success!</source>
        <translation>已成功保存修改的数据！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
    <message>
        <source>Save modified data before refresh table?</source>
        <translation>刷新表格前是否保存已修改的数据？</translation>
    </message>
    <message>
        <source>Create record error!</source>
        <translation>新建记录出错！</translation>
    </message>
    <message>
        <source>Delete Rows ?</source>
        <translation>删除所选行？</translation>
    </message>
    <message>
        <source>Delete Rows success!</source>
        <translation>删除行成功！</translation>
    </message>
    <message>
        <source>Delete Rows error!</source>
        <translation>删除行出错！</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>找不到要搜索的内容，
或已到达表格末尾！</translation>
    </message>
    <message>
        <source>Can not find a match record!</source>
        <translation>找不到匹配的记录！</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Folder Name</source>
        <translation>文件夹名称</translation>
    </message>
    <message>
        <source>Folder name must not be empty.</source>
        <translation>文件夹名称不能为空。</translation>
    </message>
    <message>
        <source>Folder name already exist.</source>
        <translation>文件夹名称已存在。</translation>
    </message>
    <message>
        <source>Rename Folder</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Failed to rename folder!</source>
        <translation>重命名文件夹失败！</translation>
    </message>
    <message>
        <source>Folder name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>文件夹名称只能包含汉字、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>Delete %1 ?</source>
        <translation>删除 %1？</translation>
    </message>
    <message>
        <source>After deleting the ticket folder, the ticket folder 
cannot be recovered!</source>
        <translation>文件夹删除后
将无法恢复！</translation>
    </message>
    <message>
        <source>%1 contains %2 which is opened!</source>
        <translation>%1 中的 %2 正处于打开状态！</translation>
    </message>
    <message>
        <source>Ticket export failed.</source>
        <translation>票据导出失败。</translation>
    </message>
    <message>
        <source>Please select the target ticket and then 
click export.</source>
        <translation>请先选择要导出的票据，
再点击导出。</translation>
    </message>
    <message>
        <source>Ticket import failed.</source>
        <translation>票据导入失败。</translation>
    </message>
    <message>
        <source>Please select SW format and press import.</source>
        <translation>请选择 SW 格式的文件后点击导入。</translation>
    </message>
    <message>
        <source>There is no ticket folder currently.
Please create a new ticket folder.</source>
        <translation>当前没有文件夹。
请先新建一个文件夹。</translation>
    </message>
    <message>
        <source>Slipwright version is too low.
Please install latest version to import it</source>
        <translation>Slipwright 版本过低。
请安装最新版本后再导入</translation>
    </message>
    <message>
        <source>Ticket %1 existed,replace it?</source>
        <translation>票据 %1 已存在，是否替换？</translation>
    </message>
    <message>
        <source>%1 is opened!</source>
        <translation>%1 正处于打开状态！</translation>
    </message>
    <message>
        <source>Create ticket</source>
        <translation>新建票据</translation>
    </message>
    <message>
        <source>Ticket Name</source>
        <translation>票据名称</translation>
    </message>
    <message>
        <source>Ticket name must not be empty.</source>
        <translation>票据名称不能为空。</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Rename Ticket</source>
        <translation>重命名票据</translation>
    </message>
    <message>
        <source>Failed to rename ticket!</source>
        <translation>重命名票据失败！</translation>
    </message>
    <message>
        <source>Ticket name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>票据名称只能包含汉字、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>After deleting the ticket, the ticket cannot be 
recovered!</source>
        <translation>票据删除后
将无法恢复！</translation>
    </message>
    <message>
        <source>Failed to save the ticket properties!</source>
        <translation>保存票据属性失败！</translation>
    </message>
    <message>
        <source>No Printable Content Found!</source>
        <translation>未找到可打印的内容！</translation>
    </message>
    <message>
        <source>Close its tab first, then import the ticket file again.</source>
        <translation>请先关闭其标签页，然后重新导入票据文件。</translation>
    </message>
    <message>
        <source>Nothing was imported.</source>
        <translation>未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 was kept as it was.</source>
        <translation>%1 保持不变。</translation>
    </message>
    <message>
        <source>The ticket file is damaged or incomplete.</source>
        <translation>票据文件已损坏或不完整。</translation>
    </message>
    <message>
        <source>The ticket name in the file holds a control 
character or a line break.</source>
        <translation>文件中的票据名称包含控制字符
或换行符。</translation>
    </message>
    <message>
        <source>The ticket file holds more than one control 
named %1.</source>
        <translation>票据文件中有多个名为 %1 的
控件。</translation>
    </message>
    <message>
        <source>Restore %1 ?</source>
        <translation>还原 %1？</translation>
    </message>
    <message>
        <source>After restoring the ticket, its unsaved changes 
cannot be recovered!</source>
        <translation>还原票据后，未保存的修改
将无法恢复！</translation>
    </message>
    <message>
        <source>Replacing it deletes its print records (%1) 
and batch rows (%2), which cannot 
be recovered!</source>
        <translation>替换将删除其打印记录（%1 条）
和批量数据（%2 行），
且无法恢复！</translation>
    </message>
    <message>
        <source>The ticket file is damaged or incomplete:
no ticket is larger than %1 MB.</source>
        <translation>票据文件已损坏或不完整：
票据不会大于 %1 MB。</translation>
    </message>
    <message>
        <source>The control name %1 in the ticket file 
is not allowed: it should contain Chinese 
characters, English letters, Digits, 
underline only, and not be a reserved word.</source>
        <translation>票据文件中的控件名称 %1 不可用：
只能包含汉字、英文字母、数字、
下划线，且不能是保留字。</translation>
    </message>
    <message>
        <source>The help book is not installed.</source>
        <translation>帮助手册未安装。</translation>
    </message>
    <message>
        <source>It would be the file
%1</source>
        <translation>它应是文件
%1</translation>
    </message>
    <message>
        <source>The help book cannot be opened.</source>
        <translation>无法打开帮助手册。</translation>
    </message>
    <message>
        <source>No program on this system opens the file
%1</source>
        <translation>本系统上没有能打开该文件的程序：
%1</translation>
    </message>
    <message>
        <source>Ticket exported successfully.</source>
        <translation>票据导出成功。</translation>
    </message>
    <message>
        <source>Ticket imported successfully.</source>
        <translation>票据导入成功。</translation>
    </message>
    <message>
        <source>Source template name conflicts with the destination.</source>
        <translation>源模板名称与目标冲突。</translation>
    </message>
</context>
<context>
    <name>MultiObjSection</name>
    <message>
        <source>Align Left</source>
        <translation>左对齐</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右对齐</translation>
    </message>
    <message>
        <source>Align Top</source>
        <translation>顶端对齐</translation>
    </message>
    <message>
        <source>Align Bottom</source>
        <translation>底端对齐</translation>
    </message>
    <message>
        <source>Align HCenter</source>
        <translation>水平居中</translation>
    </message>
    <message>
        <source>Align VCenter</source>
        <translation>垂直居中</translation>
    </message>
    <message>
        <source>H Distribute</source>
        <translation>水平等距</translation>
    </message>
    <message>
        <source>V Distribute</source>
        <translation>垂直等距</translation>
    </message>
    <message>
        <source>Equal Width</source>
        <translation>等宽</translation>
    </message>
    <message>
        <source>Equal Height</source>
        <translation>等高</translation>
    </message>
    <message>
        <source>Equal W. &amp; H.</source>
        <translation>等宽等高</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>解锁</translation>
    </message>
</context>
<context>
    <name>NavigationBar</name>
    <message>
        <source>Tickets</source>
        <translation>票据</translation>
    </message>
    <message>
        <source>Info List</source>
        <translation>客户信息</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
<context>
    <name>NewVersionChecker</name>
    <message>
        <source>The update address must use a secure connection (https).</source>
        <translation>更新地址必须使用安全连接（https）。</translation>
    </message>
    <message>
        <source>The running version cannot be compared.</source>
        <translation>无法比较当前运行的版本。</translation>
    </message>
    <message>
        <source>The update information is too large.</source>
        <translation>更新信息过大。</translation>
    </message>
</context>
<context>
    <name>OLEDBConnection</name>
    <message>
        <source>Microsoft SQL Server databases are not supported on this system.</source>
        <translation>本系统不支持 Microsoft SQL Server 数据库。</translation>
    </message>
    <message>
        <source>The database type &quot;%1&quot; is not supported.</source>
        <translation>不支持数据库类型“%1”。</translation>
    </message>
    <message>
        <source>Cannot Open Database File
The file does not exist.</source>
        <translation>无法打开数据库文件
文件不存在。</translation>
    </message>
    <message>
        <source>Cannot Open Database File
Please Close Database File and Retry,
or change the database file property to not read-only.</source>
        <translation>无法打开数据库文件
请关闭数据库文件后重试，
或将数据库文件的属性改为非只读。</translation>
    </message>
    <message>
        <source>Ole db exception fault</source>
        <translation>OLE DB 异常错误</translation>
    </message>
    <message>
        <source>Operation is not allowed when the object is closed.</source>
        <translation>对象已关闭时不允许此操作。</translation>
    </message>
</context>
<context>
    <name>OpenFileWidget</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Select Microsoft Excel file</source>
        <translation>选择 Microsoft Excel 文件</translation>
    </message>
    <message>
        <source>Microsoft Excel(*.xls *.xlsx)</source>
        <translation>Microsoft Excel 文件(*.xls *.xlsx)</translation>
    </message>
</context>
<context>
    <name>OptionalSection</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>锁定</translation>
    </message>
    <message>
        <source>Visible</source>
        <translation>可见</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>必填</translation>
    </message>
    <message>
        <source>Read Only</source>
        <translation>只读</translation>
    </message>
    <message>
        <source>Reset At Renew</source>
        <translation>新建时重置</translation>
    </message>
</context>
<context>
    <name>OutLineSection</name>
    <message>
        <source>Width</source>
        <translation>线宽</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>线条颜色</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>线型</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实线</translation>
    </message>
    <message>
        <source>Dash</source>
        <translation>虚线</translation>
    </message>
    <message>
        <source>Dot</source>
        <translation>点线</translation>
    </message>
    <message>
        <source>Dash-Dot</source>
        <translation>点划线</translation>
    </message>
    <message>
        <source>Dash-Dot-Dash</source>
        <translation>双点划线</translation>
    </message>
</context>
<context>
    <name>PickupTicketWidget</name>
    <message>
        <source>Management</source>
        <translation>票据管理</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Ticket Name</source>
        <translation>票据名称</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>名称：</translation>
    </message>
    <message>
        <source>Failed to paste ticket !</source>
        <translation>粘贴票据失败！</translation>
    </message>
    <message>
        <source>Ticket name should contain Chinese characters, 
English letters, Digits, underline only, 
and not be empty!</source>
        <translation>票据名称只能包含汉字、
英文字母、数字和下划线，
且不能为空！</translation>
    </message>
    <message>
        <source>%1 already exists.</source>
        <translation>%1 已存在。</translation>
    </message>
    <message>
        <source>Cannot access the source template.</source>
        <translation>无法访问源模板。</translation>
    </message>
    <message>
        <source>Cannot access source template.</source>
        <translation>无法访问源模板。</translation>
    </message>
    <message>
        <source>Failed to Paste.</source>
        <translation>粘贴失败。</translation>
    </message>
</context>
<context>
    <name>PictureSection</name>
    <message>
        <source>Path</source>
        <translation>路径</translation>
    </message>
    <message>
        <source>Fill Mode</source>
        <translation>填充方式</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Keep aspect ratio</source>
        <translation>保持宽高比</translation>
    </message>
    <message>
        <source>Stretch</source>
        <translation>拉伸</translation>
    </message>
    <message>
        <source>Original Size</source>
        <translation>原始尺寸</translation>
    </message>
    <message>
        <source>Browse Picture</source>
        <translation>浏览图片</translation>
    </message>
    <message>
        <source>Images (*.png *.svg *.bmp *.jpg *.jpeg)</source>
        <translation>图片 (*.png *.svg *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Not a readable picture!</source>
        <translation>不是可读取的图片！</translation>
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
        <translation>宽度</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
</context>
<context>
    <name>PrintDialog</name>
    <message>
        <source>Land.</source>
        <translation>横向</translation>
    </message>
    <message>
        <source>Port.</source>
        <translation>纵向</translation>
    </message>
    <message>
        <source>Orientation:</source>
        <translation>打印方向：</translation>
    </message>
    <message>
        <source>Select Printer</source>
        <translation>选择打印机</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Number of prints:</source>
        <translation>打印范围：</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Number Of Copies:</source>
        <translation>打印份数：</translation>
    </message>
    <message>
        <source>Overall print offset (only for current bills, in millimeters)</source>
        <translation>整体打印偏移（仅对当前票据有效，单位：毫米）</translation>
    </message>
    <message>
        <source>Horizontal offset:</source>
        <translation>水平偏移：</translation>
    </message>
    <message>
        <source>Vertical offset:</source>
        <translation>垂直偏移：</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>PrintPreview</name>
    <message>
        <source>Preview - %1</source>
        <translation>预览 - %1</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
</context>
<context>
    <name>PrintRun</name>
    <message>
        <source>Print failed!</source>
        <translation>打印失败！</translation>
    </message>
    <message>
        <source>The printer %1 is not installed on this computer.</source>
        <translation>此计算机上未安装打印机 %1。</translation>
    </message>
    <message>
        <source>The printer %1 could not print the ticket.</source>
        <translation>打印机 %1 无法打印该票据。</translation>
    </message>
    <message>
        <source>The print record was not stored!</source>
        <translation>打印记录未保存！</translation>
    </message>
    <message>
        <source>Row %1 was printed, but its print record could not be stored.</source>
        <translation>第 %1 行已打印，但其打印记录无法保存。</translation>
    </message>
    <message>
        <source>The ticket was printed, but its print record
could not be stored. The values stay on the page.</source>
        <translation>票据已打印，但其打印记录
无法保存。填写的内容仍保留在页面上。</translation>
    </message>
    <message>
        <source>Row %1 of the batch table could not be read.</source>
        <translation>无法读取批量表的第 %1 行。</translation>
    </message>
    <message>
        <source>No row was printed.</source>
        <translation>没有打印任何行。</translation>
    </message>
    <message>
        <source>Row %1 was printed.</source>
        <translation>第 %1 行已打印。</translation>
    </message>
    <message>
        <source>Rows %1 to %2 were printed.</source>
        <translation>第 %1 行至第 %2 行已打印。</translation>
    </message>
    <message>
        <source>Resume from row %1.</source>
        <translation>请从第 %1 行继续打印。</translation>
    </message>
</context>
<context>
    <name>PrintSolution</name>
    <message>
        <source>Print Solution</source>
        <translation>打印方案</translation>
    </message>
    <message>
        <source>Modify</source>
        <translation>修改</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Top: %1 mm</source>
        <translation>上边距：%1 mm</translation>
    </message>
    <message>
        <source>Left: %1 mm</source>
        <translation>左边距：%1 mm</translation>
    </message>
    <message>
        <source>Do you want to delete %1 ?</source>
        <translation>是否删除 %1？</translation>
    </message>
    <message>
        <source>Set As Default</source>
        <translation>设为默认</translation>
    </message>
    <message>
        <source>Some print solutions cannot be used.</source>
        <translation>部分打印方案无法使用。</translation>
    </message>
    <message>
        <source>Settings.ini holds offsets that no sheet can hold for:
%1
Create their print solutions again.</source>
        <translation>Settings.ini 中以下打印机的偏移量超出了纸张范围：
%1
请重新创建它们的打印方案。</translation>
    </message>
</context>
<context>
    <name>PrintSolutionWizard</name>
    <message>
        <source>Top Margin</source>
        <translation>上边距</translation>
    </message>
    <message>
        <source>Left Margin</source>
        <translation>左边距</translation>
    </message>
    <message>
        <source>Create New Print Solution - %1</source>
        <translation>新建打印方案 - %1</translation>
    </message>
    <message>
        <source>Modify Print Solution - %1</source>
        <translation>修改打印方案 - %1</translation>
    </message>
    <message>
        <source>Select Printer.</source>
        <translation>选择打印机。</translation>
    </message>
    <message>
        <source>Printer:</source>
        <translation>打印机：</translation>
    </message>
    <message>
        <source>Paper Deflector</source>
        <translation>纸张挡板</translation>
    </message>
    <message>
        <source>Please make sure paper deflector is at the proper position.</source>
        <translation>请确认纸张挡板处于正确的位置。</translation>
    </message>
    <message>
        <source>Print Margin</source>
        <translation>打印边距</translation>
    </message>
    <message>
        <source>Put an A4 paper into the printer, and then pressed &apos;Print&apos; Button.</source>
        <translation>请将一张 A4 纸放入打印机，然后点击“打印”按钮。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Measure margins by ruler.</source>
        <translation>请用直尺测量边距。</translation>
    </message>
    <message>
        <source>Fill values to the corresponding box.</source>
        <translation>将测量值填入对应的输入框。</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Print Solution Setup Finish!</source>
        <translation>打印方案设置完成！</translation>
    </message>
    <message>
        <source>Create New Print Solution</source>
        <translation>新建打印方案</translation>
    </message>
    <message>
        <source>Modify Print Solution</source>
        <translation>修改打印方案</translation>
    </message>
    <message>
        <source>Margin Parameters</source>
        <translation>边距参数</translation>
    </message>
</context>
<context>
    <name>PropertyBar</name>
    <message>
        <source>Control ID</source>
        <translation>控件 ID</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>ComboBox</source>
        <translation>下拉框</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>复选框</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑框</translation>
    </message>
    <message>
        <source>Financial</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>标签</translation>
    </message>
    <message>
        <source>DateTime</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Barcode</source>
        <translation>条形码</translation>
    </message>
    <message>
        <source>Database</source>
        <translation>数据库</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>直线</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>字体</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Multi-Obj</source>
        <translation>多个对象</translation>
    </message>
    <message>
        <source>Separate</source>
        <translation>分格</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Slipwright</source>
        <translation>Slipwright 票据打印</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Do you want to save modification ?</source>
        <translation>是否保存修改？</translation>
    </message>
    <message>
        <source>Will exit the current interface .
Save the modification ?</source>
        <translation>即将退出当前界面。
是否保存修改？</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>不保存</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Choose an action to apply to the record ?</source>
        <translation>请选择对记录执行的操作</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>插入</translation>
    </message>
    <message>
        <source>The fixed tables cannot be created.</source>
        <translation>无法创建系统表。</translation>
    </message>
    <message>
        <source>The default login cannot be stored.</source>
        <translation>无法保存默认登录用户。</translation>
    </message>
    <message>
        <source>Cannot open the database %1: %2</source>
        <translation>无法打开数据库 %1：%2</translation>
    </message>
    <message>
        <source>Cannot open the database!</source>
        <translation>无法打开数据库！</translation>
    </message>
    <message>
        <source>Print_Record</source>
        <translation>打印记录</translation>
    </message>
    <message>
        <source>The program is already running!</source>
        <translation>程序已在运行！</translation>
    </message>
    <message>
        <source>Another program holds the database locked.
Try again once it is done.</source>
        <translation>另一个程序锁定了数据库。
请在其完成后重试。</translation>
    </message>
    <message>
        <source>Another copy of the program is already
running on the folder %1.
Use that copy, or close it first.</source>
        <translation>程序的另一个副本已在
文件夹 %1 上运行。
请使用该副本，或先将其关闭。</translation>
    </message>
    <message>
        <source>The default print solution cannot be used.</source>
        <translation>默认打印方案无法使用。</translation>
    </message>
    <message>
        <source>Settings.ini holds offsets for %1
that no sheet can hold. Nothing prints with them:
set up its print solution again.</source>
        <translation>Settings.ini 中 %1 的偏移量
超出了纸张范围，不会用它们打印：
请重新设置它的打印方案。</translation>
    </message>
    <message>
        <source>1 minute</source>
        <translation>1 分钟</translation>
    </message>
    <message>
        <source>%1 minutes</source>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 hours</source>
        <translation>%1 小时</translation>
    </message>
    <message>
        <source>%1 days</source>
        <translation>%1 天</translation>
    </message>
    <message>
        <source>The lock was written on the computer &quot;%1&quot;.</source>
        <translation>该锁由计算机“%1”写入。</translation>
    </message>
    <message>
        <source>The lock file is empty or damaged.</source>
        <translation>锁文件为空或已损坏。</translation>
    </message>
    <message>
        <source>It is %1 old.</source>
        <translation>它已存在 %1。</translation>
    </message>
    <message>
        <source>The lock file %1 cannot be checked. Remove it when no copy of the program uses the folder.</source>
        <translation>无法检查锁文件 %1。请在没有程序副本使用该文件夹时删除它。</translation>
    </message>
    <message>
        <source>The folder %1 is locked by a copy of the program
that cannot be checked from here.</source>
        <translation>文件夹 %1 被程序的一个副本锁定，
无法从这里检查该副本。</translation>
    </message>
    <message>
        <source>Press Ok only if no copy uses the folder:
this copy then takes the lock over.</source>
        <translation>仅当没有副本使用该文件夹时才按“确定”：
本副本随后接管该锁。</translation>
    </message>
    <message>
        <source>Is another copy of the program running?</source>
        <translation>程序的另一个副本正在运行吗？</translation>
    </message>
    <message>
        <source>Update:update current selected record.
Insert:insert a new record.</source>
        <translation>更新：更新当前选中的记录。
插入：插入一条新记录。</translation>
    </message>
    <message>
        <source>The folder takes no files!</source>
        <translation>文件夹无法写入文件！</translation>
    </message>
    <message>
        <source>No file can be written in the folder %1,
so the program can neither lock it against a second copy
nor keep its database there. Allow writing there
(or free some space) and start again.</source>
        <translation>无法在文件夹 %1 中写入任何文件，
因此程序既不能锁定它以防第二个副本运行，
也不能在其中保存数据库。请允许写入该文件夹
（或腾出磁盘空间）后重新启动。</translation>
    </message>
</context>
<context>
    <name>QRibbonMenu</name>
    <message>
        <source>Create Table</source>
        <translation>新建表</translation>
    </message>
    <message>
        <source>Copy Table</source>
        <translation>复制表</translation>
    </message>
    <message>
        <source>Delete Table</source>
        <translation>删除表</translation>
    </message>
    <message>
        <source>Rename Table</source>
        <translation>重命名表</translation>
    </message>
    <message>
        <source>Create Row</source>
        <translation>新建行</translation>
    </message>
    <message>
        <source>Delete Row</source>
        <translation>删除行</translation>
    </message>
    <message>
        <source>Copy Row</source>
        <translation>复制行</translation>
    </message>
    <message>
        <source>Paste Row</source>
        <translation>粘贴行</translation>
    </message>
    <message>
        <source>Create Column</source>
        <translation>新建列</translation>
    </message>
    <message>
        <source>Modify Column</source>
        <translation>修改列</translation>
    </message>
    <message>
        <source>Delete Column</source>
        <translation>删除列</translation>
    </message>
</context>
<context>
    <name>QueryWidget</name>
    <message>
        <source>Print history</source>
        <translation>打印记录</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Can not find what you are search, 
or at the end of the table!</source>
        <translation>找不到要搜索的内容，
或已到达表格末尾！</translation>
    </message>
    <message>
        <source>Please Enter The Keyword</source>
        <translation>请输入关键字</translation>
    </message>
</context>
<context>
    <name>RecordCellFormat</name>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
</context>
<context>
    <name>ReplyGuard</name>
    <message>
        <source>The update server stopped answering.</source>
        <translation>更新服务器已停止响应。</translation>
    </message>
    <message>
        <source>The update server sends too slowly.</source>
        <translation>更新服务器发送得太慢。</translation>
    </message>
</context>
<context>
    <name>ReportHeaderView</name>
    <message>
        <source>Save modified data before sort column?</source>
        <translation>排序前是否保存已修改的数据？</translation>
    </message>
    <message>
        <source>If you do not save, you cannot sort !</source>
        <translation>不保存就无法排序！</translation>
    </message>
    <message>
        <source>Save modified data error!</source>
        <translation>保存修改的数据时出错！</translation>
    </message>
</context>
<context>
    <name>ReportSearchDialog</name>
    <message>
        <source>Search or Replace</source>
        <translation>查找或替换</translation>
    </message>
    <message>
        <source>Search Content:</source>
        <translation>查找内容：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>精确查找</translation>
    </message>
    <message>
        <source>Replace Content</source>
        <translation>替换为</translation>
    </message>
    <message>
        <source>Replace all the Columns</source>
        <translation>替换所有列</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>替换</translation>
    </message>
    <message>
        <source>Replace All</source>
        <translation>全部替换</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>SearchDialog</name>
    <message>
        <source>Search:</source>
        <translation>搜索：</translation>
    </message>
    <message>
        <source>Precise Search</source>
        <translation>精确查找</translation>
    </message>
    <message>
        <source>All Folders</source>
        <translation>所有文件夹</translation>
    </message>
    <message>
        <source>Specify Folder</source>
        <translation>指定文件夹</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Template</source>
        <translation>模板</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Search Template</source>
        <translation>搜索模板</translation>
    </message>
    <message>
        <source>Key word should not be empty.</source>
        <translation>关键字不能为空。</translation>
    </message>
    <message>
        <source>Search failed!</source>
        <translation>搜索失败！</translation>
    </message>
    <message>
        <source>The current system does not search the relevant 
tickets, please research.</source>
        <translation>系统中没有找到相关的
票据，请重新搜索。</translation>
    </message>
</context>
<context>
    <name>SearchTicketResultTopTip</name>
    <message>
        <source>Search Result</source>
        <translation>搜索结果</translation>
    </message>
    <message>
        <source>Not Found!</source>
        <translation>未找到！</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>SelectTableWidget</name>
    <message>
        <source>Please select the sheet to import:</source>
        <translation>请选择要导入的工作表：</translation>
    </message>
</context>
<context>
    <name>SelectionMask</name>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
</context>
<context>
    <name>SeperateEditSection</name>
    <message>
        <source>Preset</source>
        <translation>预设值</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Num Editable</source>
        <translation>可编辑位数</translation>
    </message>
    <message>
        <source>Width Of Label</source>
        <translation>分隔宽度</translation>
    </message>
    <message>
        <source>Unit Max</source>
        <translation>最高单位</translation>
    </message>
    <message>
        <source>Unit Min</source>
        <translation>最低单位</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Prefix all</source>
        <translation>全部前缀</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>前缀</translation>
    </message>
    <message>
        <source>Monetary</source>
        <translation>金额</translation>
    </message>
    <message>
        <source>ID Card</source>
        <translation>身份证</translation>
    </message>
    <message>
        <source>Post Num</source>
        <translation>邮政编码</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>No Prefix</source>
        <translation>无前缀</translation>
    </message>
    <message>
        <source>X</source>
        <translation>X</translation>
    </message>
    <message>
        <source>Zero</source>
        <translation>零</translation>
    </message>
    <message>
        <source>Invalid Unit Limit!</source>
        <translation>单位范围无效！</translation>
    </message>
</context>
<context>
    <name>SettingsWidget</name>
    <message>
        <source>Print Solutions</source>
        <translation>打印方案</translation>
    </message>
    <message>
        <source>Import From Old DB</source>
        <translation>从旧数据库导入</translation>
    </message>
    <message>
        <source>Contact Info</source>
        <translation>联系方式</translation>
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
        <translation>与打印后台程序的连接已断开。</translation>
    </message>
    <message>
        <source>The print spooler did not answer within %1 seconds.</source>
        <translation>打印后台程序在 %1 秒内未响应。</translation>
    </message>
    <message>
        <source>The ticket may still be printed once it answers.</source>
        <translation>它恢复响应后仍可能打印该票据。</translation>
    </message>
</context>
<context>
    <name>TabPageClientsInfoEdit</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Save Info Form</source>
        <translation>保存客户信息表</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表格</translation>
    </message>
    <message>
        <source>Info
Table</source>
        <translation>信息
表</translation>
    </message>
    <message>
        <source>More info table options</source>
        <translation>更多客户信息表操作</translation>
    </message>
    <message>
        <source>Lock
Table</source>
        <translation>锁定
表格</translation>
    </message>
    <message>
        <source>Lock Table</source>
        <translation>锁定表格</translation>
    </message>
    <message>
        <source>Column And Row</source>
        <translation>行和列</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>列</translation>
    </message>
    <message>
        <source>More column options</source>
        <translation>更多列操作</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>行</translation>
    </message>
    <message>
        <source>More row options</source>
        <translation>更多行操作</translation>
    </message>
    <message>
        <source>Common Use</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Find
Replace</source>
        <translation>查找
替换</translation>
    </message>
    <message>
        <source>Find and replace</source>
        <translation>查找和替换</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print Info Form</source>
        <translation>打印客户信息表</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to ticket management.</source>
        <translation>返回票据管理。</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Refresh
Table</source>
        <translation>刷新
表格</translation>
    </message>
    <message>
        <source>Refresh Current Table</source>
        <translation>刷新当前表格</translation>
    </message>
    <message>
        <source>Clear
Table</source>
        <translation>清空
表格</translation>
    </message>
    <message>
        <source>Clear Current Table</source>
        <translation>清空当前表格</translation>
    </message>
    <message>
        <source>Import
Table</source>
        <translation>导入
表格</translation>
    </message>
    <message>
        <source>Import Current Table</source>
        <translation>导入当前表格</translation>
    </message>
    <message>
        <source>Export
Table</source>
        <translation>导出
表格</translation>
    </message>
    <message>
        <source>Export Print History Table</source>
        <translation>导出打印记录表</translation>
    </message>
    <message>
        <source>Export Current Table</source>
        <translation>导出当前表格</translation>
    </message>
</context>
<context>
    <name>TabPageTicketDesignEdit</name>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Ticket</source>
        <translation>票据</translation>
    </message>
    <message>
        <source>Ticket
Save</source>
        <translation>保存
票据</translation>
    </message>
    <message>
        <source>Ticket
Restore</source>
        <translation>还原
票据</translation>
    </message>
    <message>
        <source>Ticket
Properties</source>
        <translation>票据
属性</translation>
    </message>
    <message>
        <source>Ticket
Formula</source>
        <translation>票据
公式</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Paste Items</source>
        <translation>粘贴对象</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete Items</source>
        <translation>删除对象</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>选项</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>撤销</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>重做</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>缩放</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>还原</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>还原缩放</translation>
    </message>
    <message>
        <source>In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>放大</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>缩小</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back to ticket management.</source>
        <translation>返回票据管理。</translation>
    </message>
</context>
<context>
    <name>TabPageTicketManagementSW</name>
    <message>
        <source>System setting</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Here you can do some user preferences on the system</source>
        <translation>您可以在这里对系统进行个性化设置</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>打开使用说明</translation>
    </message>
</context>
<context>
    <name>TabPageTicketManagementStart</name>
    <message>
        <source>Clipboard</source>
        <translation>剪贴板</translation>
    </message>
    <message>
        <source>Paste(V)</source>
        <translation>粘贴(V)</translation>
    </message>
    <message>
        <source>Paste the ticket on the clipboard into the folder</source>
        <translation>将剪贴板中的票据粘贴到文件夹</translation>
    </message>
    <message>
        <source>Cut(X)</source>
        <translation>剪切(X)</translation>
    </message>
    <message>
        <source>Copy(C)</source>
        <translation>复制(C)</translation>
    </message>
    <message>
        <source>Folder Edit</source>
        <translation>文件夹编辑</translation>
    </message>
    <message>
        <source>Create
folder</source>
        <translation>新建
文件夹</translation>
    </message>
    <message>
        <source>Create folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>Delete
folder</source>
        <translation>删除
文件夹</translation>
    </message>
    <message>
        <source>Delete folder</source>
        <translation>删除文件夹</translation>
    </message>
    <message>
        <source>Rename
folder</source>
        <translation>重命名
文件夹</translation>
    </message>
    <message>
        <source>Rename folder</source>
        <translation>重命名文件夹</translation>
    </message>
    <message>
        <source>Ticket Edit</source>
        <translation>票据编辑</translation>
    </message>
    <message>
        <source>Create
ticket</source>
        <translation>新建
票据</translation>
    </message>
    <message>
        <source>Create ticket</source>
        <translation>新建票据</translation>
    </message>
    <message>
        <source>Delete
ticket</source>
        <translation>删除
票据</translation>
    </message>
    <message>
        <source>Delete ticket</source>
        <translation>删除票据</translation>
    </message>
    <message>
        <source>Rename
ticket</source>
        <translation>重命名
票据</translation>
    </message>
    <message>
        <source>Rename ticket</source>
        <translation>重命名票据</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Export
ticket</source>
        <translation>导出
票据</translation>
    </message>
    <message>
        <source>Export ticket</source>
        <translation>导出票据</translation>
    </message>
    <message>
        <source>Import
ticket</source>
        <translation>导入
票据</translation>
    </message>
    <message>
        <source>Import ticket</source>
        <translation>导入票据</translation>
    </message>
    <message>
        <source>Common Use</source>
        <translation>常用</translation>
    </message>
    <message>
        <source>Search
Tickets</source>
        <translation>搜索
票据</translation>
    </message>
    <message>
        <source>Search tickets</source>
        <translation>搜索票据</translation>
    </message>
    <message>
        <source>Print Solution:</source>
        <translation>打印方案：</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>打开使用说明</translation>
    </message>
</context>
<context>
    <name>TabPageTicketPrint</name>
    <message>
        <source>Files</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Clean</source>
        <translation>清空</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Print
Ticket</source>
        <translation>打印
票据</translation>
    </message>
    <message>
        <source>Print current ticket</source>
        <translation>打印当前票据</translation>
    </message>
    <message>
        <source>Batch
Print</source>
        <translation>批量
打印</translation>
    </message>
    <message>
        <source>Batch Print tickets</source>
        <translation>批量打印票据</translation>
    </message>
    <message>
        <source>Preview
Ticket</source>
        <translation>打印
预览</translation>
    </message>
    <message>
        <source>Preview current ticket</source>
        <translation>预览当前票据</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Close to ticket management.</source>
        <translation>关闭并返回票据管理。</translation>
    </message>
    <message>
        <source>Print Solution:</source>
        <translation>打印方案：</translation>
    </message>
    <message>
        <source>Change the print solution</source>
        <translation>切换打印方案</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open instruction</source>
        <translation>打开使用说明</translation>
    </message>
    <message>
        <source>Clean ticket information</source>
        <translation>清空票据内容</translation>
    </message>
    <message>
        <source>Save Information</source>
        <translation>保存票据内容</translation>
    </message>
</context>
<context>
    <name>TableSettingsWidget</name>
    <message>
        <source>Import Method:</source>
        <translation>导入方式：</translation>
    </message>
    <message>
        <source>Append</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Cover</source>
        <translation>覆盖</translation>
    </message>
    <message>
        <source>Import Content:</source>
        <translation>导入内容：</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Part</source>
        <translation>部分</translation>
    </message>
    <message>
        <source>First</source>
        <translation>起始行</translation>
    </message>
    <message>
        <source>To</source>
        <translation>至</translation>
    </message>
    <message>
        <source>Table Name</source>
        <translation>表格列名</translation>
    </message>
    <message>
        <source>Worksheet Listing</source>
        <translation>工作表列名</translation>
    </message>
</context>
<context>
    <name>Ticket</name>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>设计</translation>
    </message>
    <message>
        <source>Batch Print</source>
        <translation>批量打印</translation>
    </message>
    <message>
        <source>Query</source>
        <translation>查询</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>TicketFolder</name>
    <message>
        <source>No More</source>
        <translation>没有更多了</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
</context>
<context>
    <name>TicketPropertyDlg</name>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>图片</translation>
    </message>
    <message>
        <source>Browse Background Picture.</source>
        <translation>浏览背景图片。</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>打印</translation>
    </message>
    <message>
        <source>Fill Color</source>
        <translation>填充颜色</translation>
    </message>
    <message>
        <source>Icon</source>
        <translation>图标</translation>
    </message>
    <message>
        <source>Click to Browse Icon.</source>
        <translation>点击浏览图标。</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>尺寸</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>宽度：</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>高度：</translation>
    </message>
    <message>
        <source>%1 Property</source>
        <translation>%1 属性</translation>
    </message>
    <message>
        <source>Browse Picture</source>
        <translation>浏览图片</translation>
    </message>
    <message>
        <source>Invalid size value.</source>
        <translation>尺寸数值无效。</translation>
    </message>
    <message>
        <source>Background image should not be empty.</source>
        <translation>背景图片不能为空。</translation>
    </message>
    <message>
        <source>Image(*.jpg *.jpeg *.png *.svg *.gif *.bmp)</source>
        <translation>图片(*.jpg *.jpeg *.png *.svg *.gif *.bmp)</translation>
    </message>
</context>
<context>
    <name>TopTabBar</name>
    <message>
        <source>Management</source>
        <translation>票据管理</translation>
    </message>
</context>
<context>
    <name>UpdateDialog</name>
    <message>
        <source>Version Info:</source>
        <translation>版本信息：</translation>
    </message>
    <message>
        <source>Install</source>
        <translation>安装</translation>
    </message>
    <message>
        <source>Do not remind at next time.</source>
        <translation>下次不再提醒。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Checking ...</source>
        <translation>正在检查...</translation>
    </message>
    <message>
        <source>Operation canceled</source>
        <translation>操作已取消</translation>
    </message>
    <message>
        <source>Update Package is broken.</source>
        <translation>更新包已损坏。</translation>
    </message>
    <message>
        <source>Please check network connection.</source>
        <translation>请检查网络连接。</translation>
    </message>
    <message>
        <source>No update address is set, so no newer version was looked for.
It is set in &quot;Settings.ini&quot;, group &quot;AppUpdate&quot;, key &quot;manifestUrl&quot;.</source>
        <translation>未设置更新地址，因此未查找新版本。
它在 &quot;Settings.ini&quot; 的组 &quot;AppUpdate&quot;、键 &quot;manifestUrl&quot; 中设置。</translation>
    </message>
    <message>
        <source>It&apos;s the latest version.</source>
        <translation>已是最新版本。</translation>
    </message>
</context>
<context>
    <name>UpdateManifest</name>
    <message>
        <source>The update information is not readable.</source>
        <translation>无法读取更新信息。</translation>
    </message>
    <message>
        <source>The update package is not offered over a secure connection.</source>
        <translation>更新包未通过安全连接提供。</translation>
    </message>
    <message>
        <source>The update package is announced larger than any installer can be.</source>
        <translation>更新包声明的大小超出了任何安装程序可能的大小。</translation>
    </message>
</context>
<context>
    <name>WaitProgressDlg</name>
    <message>
        <source>Handling ...</source>
        <translation>正在处理...</translation>
    </message>
</context>
<context>
    <name>XlsxCellFormatter</name>
    <message>
        <source>Damaged workbook styles: %1</source>
        <translation>工作簿样式已损坏：%1</translation>
    </message>
</context>
<context>
    <name>XlsxReader</name>
    <message>
        <source>The workbook archive cannot be read (error %1).</source>
        <translation>无法读取工作簿压缩包（错误 %1）。</translation>
    </message>
    <message>
        <source>The workbook part %1 has no %2 element.</source>
        <translation>工作簿部件 %1 缺少 %2 元素。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged or too large.</source>
        <translation>工作簿部件 %1 已损坏或过大。</translation>
    </message>
    <message>
        <source>The workbook archive is damaged.</source>
        <translation>工作簿压缩包已损坏。</translation>
    </message>
    <message>
        <source>Row %1 is beyond the sheet.</source>
        <translation>第 %1 行超出了工作表的范围。</translation>
    </message>
    <message>
        <source>The workbook part %1 is missing.</source>
        <translation>缺少工作簿部件 %1。</translation>
    </message>
    <message>
        <source>The workbook part %1 cannot be read.</source>
        <translation>无法读取工作簿部件 %1。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged (error %2).</source>
        <translation>工作簿部件 %1 已损坏（错误 %2）。</translation>
    </message>
    <message>
        <source>The workbook part %1 is damaged: %2</source>
        <translation>工作簿部件 %1 已损坏：%2</translation>
    </message>
</context>
<context>
    <name>XlsxSharedStrings</name>
    <message>
        <source>The workbook&apos;s table of shared texts is damaged or too large.</source>
        <translation>工作簿的共享文本表已损坏或过大。</translation>
    </message>
</context>
<context>
    <name>XlsxSheetParser</name>
    <message>
        <source>The worksheet is damaged: %1</source>
        <translation>工作表已损坏：%1</translation>
    </message>
    <message>
        <source>A cell lies beyond the last column.</source>
        <translation>有单元格超出了最后一列。</translation>
    </message>
    <message>
        <source>A cell names a shared text that is missing.</source>
        <translation>有单元格引用了不存在的共享文本。</translation>
    </message>
</context>
</TS>
