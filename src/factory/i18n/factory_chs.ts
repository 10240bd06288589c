<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_factorymode</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>工厂模式</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>液晶测试</translation>
    </message>
    <message>
        <source>Fan Test</source>
        <translation>风扇测试</translation>
    </message>
    <message>
        <source>KeyPad Test</source>
        <translation>按键测试</translation>
    </message>
    <message>
        <source>IO Test</source>
        <translation>IO测试</translation>
    </message>
    <message>
        <source>Led Test</source>
        <translation>指示灯测试</translation>
    </message>
    <message>
        <source>Touch Cal</source>
        <translation>触摸校准</translation>
    </message>
    <message>
        <source>Update Firmware</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>Version Information</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>电池信息</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>磁盘信息</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Hardware Version:</source>
        <translation>硬件版本:</translation>
    </message>
    <message>
        <source>Software Version:</source>
        <translation>软件版本:</translation>
    </message>
    <message>
        <source>Linux Kernel Version:</source>
        <translation>Linux内核版本:</translation>
    </message>
    <message>
        <source>Linux File System Version:</source>
        <translation>Linux文件系统版本:</translation>
    </message>
    <message>
        <source>Qt Version:</source>
        <translation>Qt版本:</translation>
    </message>
    <message>
        <source>EC Firmware Version:</source>
        <translation>EC固件版本:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Battery Status:</source>
        <translation>电池状态:</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>电池电压:</translation>
    </message>
    <message>
        <source>Full Charge Capacity:</source>
        <translation>满充容量:</translation>
    </message>
    <message>
        <source>Remaining Percentage:</source>
        <translation>剩余百分比:</translation>
    </message>
    <message>
        <source>Remaining Time:</source>
        <translation>剩余时间:</translation>
    </message>
    <message>
        <source>Remaining Capacity:</source>
        <translation>剩余容量:</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>容量</translation>
    </message>
    <message>
        <source>Used</source>
        <translation>已用</translation>
    </message>
    <message>
        <source>Available</source>
        <translation>可用</translation>
    </message>
    <message>
        <source>Used(%)</source>
        <translation>已用(%)</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>本地磁盘:</translation>
    </message>
    <message>
        <source>SD Card:</source>
        <translation>SD卡:</translation>
    </message>
</context>
<context>
    <name>rvx_set_sn</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Set SN</source>
        <translation>设置序列号</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>rvx_keypad_test</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>KeyPad Test</source>
        <translation>按键测试</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>对比度</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Sanp</source>
        <translation>截屏</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>开始</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>rvx_fan_test</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Fan Test</source>
        <translation>风扇测试</translation>
    </message>
    <message>
        <source>Left Fan</source>
        <translation>左风扇</translation>
    </message>
    <message>
        <source>Right Fan</source>
        <translation>右风扇</translation>
    </message>
    <message>
        <source>Left and Right Fan</source>
        <translation>左右风扇</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>全开</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>全关</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>rvx_external_io_test</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>External IO Test</source>
        <translation>外部IO测试</translation>
    </message>
    <message>
        <source>Set to ON</source>
        <translation>置为开</translation>
    </message>
    <message>
        <source>Set to OFF</source>
        <translation>置为关</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>rvx_lcd_test</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>液晶测试</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Factory Mode</source>
        <translation>工厂模式</translation>
    </message>
    <message>
        <source>Green Led On</source>
        <translation>绿灯亮</translation>
    </message>
    <message>
        <source>Red Led On</source>
        <translation>红灯亮</translation>
    </message>
    <message>
        <source>Lcd Test</source>
        <translation>液晶测试</translation>
    </message>
    <message>
        <source>save version snapshot finished.</source>
        <translation>版本截图已保存。</translation>
    </message>
    <message>
        <source>save version snapshot failed.</source>
        <translation>版本截图保存失败。</translation>
    </message>
    <message>
        <source>The serial number must have nine digits.</source>
        <translation>序列号必须为九位数字。</translation>
    </message>
    <message>
        <source>The serial number could not be saved.</source>
        <translation>序列号无法保存。</translation>
    </message>
    <message>
        <source>The title shows none of its text; the file is kept as it is</source>
        <translation>标题不显示其中的文字；文件保持原样</translation>
    </message>
</context>
</TS>
