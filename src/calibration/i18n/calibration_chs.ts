<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_calibration</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[标准模式]</translation>
    </message>
    <message>
        <source>[Power Saving Mode]</source>
        <translation>[节能模式]</translation>
    </message>
    <message>
        <source>[Standby Mode]</source>
        <translation>[待机模式]</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Cal.Component</source>
        <translation>校准件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>开路</translation>
    </message>
    <message>
        <source>Short</source>
        <translation>短路</translation>
    </message>
    <message>
        <source>Load</source>
        <translation>负载</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>起始频率</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>终止频率</translation>
    </message>
    <message>
        <source>Cal.valid</source>
        <translation>校准有效</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Ecal</source>
        <translation>电子校准</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Smooth[On]</source>
        <translation>平滑[开]</translation>
    </message>
    <message>
        <source>Smooth[Off]</source>
        <translation>平滑[关]</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>Save Pic</source>
        <translation>保存图片</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Back To Measurement Mode</source>
        <translation>返回测量模式</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source> [MHz]</source>
        <translation> [MHz]</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Cal.On</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Please connect the &apos;Open&apos; calibration</source>
        <translation>请连接开路校准件</translation>
    </message>
    <message>
        <source>Please connect the &apos;Short&apos; calibration</source>
        <translation>请连接短路校准件</translation>
    </message>
    <message>
        <source>Please connect the &apos;Load&apos; calibration</source>
        <translation>请连接负载校准件</translation>
    </message>
    <message>
        <source>Set 137, 275, 551 or 1103 data points first</source>
        <translation>请先设置 137、275、551 或 1103 个数据点</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>RaroDur 校准失败</translation>
    </message>
    <message>
        <source>The full-band calibration could not be saved</source>
        <translation>无法保存全频段校准</translation>
    </message>
    <message>
        <source>The RaroDur calibration could not be saved</source>
        <translation>无法保存 RaroDur 校准</translation>
    </message>
    <message>
        <source>The screenshot could not be written</source>
        <translation>无法写入截图</translation>
    </message>
    <message>
        <source>The standards measured make no calibration</source>
        <translation>所测标准件无法构成校准</translation>
    </message>
    <message>
        <source>Full-band calibration not completed</source>
        <translation>全频段校准未完成</translation>
    </message>
    <message>
        <source>The kit could not be saved in %1</source>
        <translation>无法将校准件保存到 %1</translation>
    </message>
    <message>
        <source>The kit files are replaced too: the kit then reaches %1 ... %2 MHz in place of %3 ... %4 MHz</source>
        <translation>校准件文件也将被替换：校准件随后覆盖 %1 ... %2 MHz，而不再是 %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>The kit becomes RaroDur in place of %1</source>
        <translation>校准件将由 %1 改为 RaroDur</translation>
    </message>
    <message>
        <source>This standard cannot be measured alone over the calibration in force</source>
        <translation>不能在当前使用的校准上单独测量此校准标准</translation>
    </message>
    <message>
        <source>No kit here reproduces its terms: measure all three standards. %1 turns the calibration off and measures this one first</source>
        <translation>此处没有校准件能重现其校准项：请测量全部三个校准标准。%1将关闭校准并先测量此标准</translation>
    </message>
    <message>
        <source>The kit then reaches %1 ... %2 MHz only: a sweep beyond it takes another Ecal</source>
        <translation>校准件随后仅覆盖 %1 ... %2 MHz：超出此范围的扫描需要再做一次 Ecal</translation>
    </message>
    <message>
        <source>The RaroDur kit's files are replaced by the standards measured now over 1 ... 6000 MHz</source>
        <translation>RaroDur 校准件文件将被现在在 1 ... 6000 MHz 上测量的校准件取代</translation>
    </message>
    <message>
        <source>The new one takes its place once Open, Short and Load are measured</source>
        <translation>测量 Open、Short 和 Load 之后，新的校准将取代它</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_ecal_process</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
    <message>
        <source>ecal id different</source>
        <translation>电子校准件编号不同</translation>
    </message>
    <message>
        <source> vs</source>
        <translation> 与</translation>
    </message>
    <message>
        <source>overwrite current data?</source>
        <translation>覆盖当前数据？</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_set</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Calibration Parameter</source>
        <translation>校准参数</translation>
    </message>
    <message>
        <source>Frequency Para</source>
        <translation>频率参数</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>信号制式:</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>起始频率:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>终止频率:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Cal kit type</source>
        <translation>校准件类型</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>User Define</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>RaroDur</source>
        <translation>RaroDur</translation>
    </message>
    <message>
        <source>Electrical Length @ 1GHz</source>
        <translation>电长度 @ 1GHz</translation>
    </message>
    <message>
        <source>Open Phase:</source>
        <translation>开路相位:</translation>
    </message>
    <message>
        <source>Short Phase:</source>
        <translation>短路相位:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>In force: %1 ... %2 MHz, %3 points, with the calibration on</source>
        <translation>当前使用：%1 ... %2 MHz，%3 点，校准开启</translation>
    </message>
    <message>
        <source>In force: %1 ... %2 MHz, %3 points, with the calibration off</source>
        <translation>当前使用：%1 ... %2 MHz，%3 点，校准关闭</translation>
    </message>
    <message>
        <source>DTF needs a span of at least %1 at %2 points; this one is %3 MHz</source>
        <translation>%2 点时 DTF 需要至少 %1 的频宽；当前频宽为 %3 MHz</translation>
    </message>
    <message>
        <source>Nothing is changed: the sweep, the kit and the calibration in force are kept</source>
        <translation>未做任何更改：保留当前使用的扫描、校准件和校准</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>RaroDur 校准失败</translation>
    </message>
    <message>
        <source>%1. The kit and the calibration in force are kept</source>
        <translation>%1。保留当前使用的校准件和校准</translation>
    </message>
    <message>
        <source>%1. The kit in force is kept</source>
        <translation>%1。保留当前使用的校准件</translation>
    </message>
    <message>
        <source>The kit and the calibration in force are kept</source>
        <translation>保留当前使用的校准件和校准</translation>
    </message>
    <message>
        <source>The kit in force is kept</source>
        <translation>保留当前使用的校准件</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The module's port in force is kept; the file is kept as it is</source>
        <translation>保留当前使用的模块端口；文件保持原样</translation>
    </message>
</context>
</TS>
