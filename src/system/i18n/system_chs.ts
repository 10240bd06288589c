<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_dlg_sysset</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>System Settings</source>
        <translation>系统设置</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>时钟</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Display Mode</source>
        <translation>显示模式</translation>
    </message>
    <message>
        <source>User Information</source>
        <translation>用户信息</translation>
    </message>
    <message>
        <source>Fan Mode</source>
        <translation>风扇模式</translation>
    </message>
    <message>
        <source>Power Mode</source>
        <translation>电源模式</translation>
    </message>
    <message>
        <source>Eth Setting</source>
        <translation>网络设置</translation>
    </message>
    <message>
        <source>Touch Screen Cal</source>
        <translation>触摸屏校准</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Date Time</source>
        <translation>日期时间</translation>
    </message>
    <message>
        <source>中文</source>
        <translation>中文</translation>
    </message>
    <message>
        <source>English</source>
        <translation>English</translation>
    </message>
    <message>
        <source>Español</source>
        <translation>Español</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>日</translation>
    </message>
    <message>
        <source>Hour</source>
        <translation>时</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Second</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Default Colors</source>
        <translation>默认颜色</translation>
    </message>
    <message>
        <source>Black-White</source>
        <translation>黑白</translation>
    </message>
    <message>
        <source>High Contrast</source>
        <translation>高对比度</translation>
    </message>
    <message>
        <source>Night Vision</source>
        <translation>夜视</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>公司</translation>
    </message>
    <message>
        <source>Operator</source>
        <translation>操作员</translation>
    </message>
    <message>
        <source>Provider</source>
        <translation>供应商</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>地点</translation>
    </message>
    <message>
        <source>Cable Type</source>
        <translation>电缆类型</translation>
    </message>
    <message>
        <source>Cable S/N</source>
        <translation>电缆序列号</translation>
    </message>
    <message>
        <source>新建列</source>
        <translation>新建列</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Always On</source>
        <translation>常开</translation>
    </message>
    <message>
        <source>Always Off</source>
        <translation>常关</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Power Saving</source>
        <translation>节能</translation>
    </message>
    <message>
        <source>IP:</source>
        <translation>IP地址:</translation>
    </message>
    <message>
        <source>Mask:</source>
        <translation>子网掩码:</translation>
    </message>
    <message>
        <source>Gateway:</source>
        <translation>网关:</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_about</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Version Info</source>
        <translation>版本信息</translation>
    </message>
    <message>
        <source>Device Info</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Disk Info</source>
        <translation>磁盘信息</translation>
    </message>
    <message>
        <source>Battery Info</source>
        <translation>电池信息</translation>
    </message>
    <message>
        <source>Factory Mode</source>
        <translation>工厂模式</translation>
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
        <source>Device Information</source>
        <translation>设备信息</translation>
    </message>
    <message>
        <source>Disk Information</source>
        <translation>磁盘信息</translation>
    </message>
    <message>
        <source>Battery Information</source>
        <translation>电池信息</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备型号:</translation>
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
        <source>Qt Version:</source>
        <translation>Qt版本:</translation>
    </message>
    <message>
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度:</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>电池电压:</translation>
    </message>
    <message>
        <source>RF Subsystem Status:</source>
        <translation>射频子系统状态:</translation>
    </message>
    <message>
        <source>DSP Subsystem Status:</source>
        <translation>DSP子系统状态:</translation>
    </message>
    <message>
        <source>Main Control Unit Status:</source>
        <translation>主控单元状态:</translation>
    </message>
    <message>
        <source>Passed</source>
        <translation>通过</translation>
    </message>
    <message>
        <source>Local Disk:</source>
        <translation>本地磁盘:</translation>
    </message>
    <message>
        <source>SD Card:</source>
        <translation>SD卡:</translation>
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
        <source>Battery Status:</source>
        <translation>电池状态:</translation>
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
        <source>Discharging...</source>
        <translation>放电中...</translation>
    </message>
    <message>
        <source>Nav</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>rvx_help_update</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Firmware Update</source>
        <translation>固件升级</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>Sort By Name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>Sort By Time</source>
        <translation>按时间排序</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>文件名:</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> with Power Meter plugin</source>
        <translation>（带功率计插件）</translation>
    </message>
    <message>
        <source>[Factory Mode]</source>
        <translation>[工厂模式]</translation>
    </message>
    <message>
        <source>Temperature too high !</source>
        <translation>温度过高！</translation>
    </message>
    <message>
        <source>Switch to auto mode</source>
        <translation>已切换到自动模式</translation>
    </message>
    <message>
        <source>Load Default Parameters?</source>
        <translation>加载默认参数？</translation>
    </message>
    <message>
        <source>Local Storage</source>
        <translation>本地存储</translation>
    </message>
    <message>
        <source>External Storage</source>
        <translation>外部存储</translation>
    </message>
    <message>
        <source>Net Storage</source>
        <translation>网络存储</translation>
    </message>
    <message>
        <source>Please Enter File Name</source>
        <translation>请输入文件名</translation>
    </message>
    <message>
        <source>No firmware was updated.</source>
        <translation>未升级任何固件。</translation>
    </message>
    <message>
        <source>Every line of the user information goes back to its default</source>
        <translation>用户信息的每一行都将恢复为默认值</translation>
    </message>
    <message>
        <source>The language, the display mode and every setting go back to their defaults</source>
        <translation>语言、显示模式和所有设置都将恢复为默认值</translation>
    </message>
    <message>
        <source>The language, the display mode and every setting go back to their defaults, and the calibration in force goes off</source>
        <translation>语言、显示模式和所有设置都将恢复为默认值，当前使用的校准将关闭</translation>
    </message>
    <message>
        <source>The stick holds no firmware file</source>
        <translation>U盘中没有固件文件</translation>
    </message>
    <message>
        <source>Firmware files (*.bin) are listed from the stick&apos;s top folder</source>
        <translation>仅列出U盘根目录中的固件文件 (*.bin)</translation>
    </message>
    <message>
        <source>Nothing was reset: every setting in force is kept</source>
        <translation>未重置任何设置：当前使用的所有设置均保持不变</translation>
    </message>
    <message>
        <source>Every setting in force is kept until the program ends</source>
        <translation>当前所有设置保持到程序结束</translation>
    </message>
</context>
</TS>
