<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_dlg_power_meter_set</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Frequency Band</source>
        <translation>频段</translation>
    </message>
    <message>
        <source>Time Span</source>
        <translation>时间跨度</translation>
    </message>
    <message>
        <source>CCDF</source>
        <translation>CCDF</translation>
    </message>
    <message>
        <source>Measure Time</source>
        <translation>测量时间</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限值</translation>
    </message>
    <message>
        <source>Default Settings</source>
        <translation>默认设置</translation>
    </message>
    <message>
        <source>Power meter system software info</source>
        <translation>功率计系统软件信息</translation>
    </message>
    <message>
        <source>Power meter device version info</source>
        <translation>功率计设备版本信息</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>版本:</translation>
    </message>
    <message>
        <source>Device Type:</source>
        <translation>设备类型:</translation>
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
        <source>Serial Number:</source>
        <translation>序列号:</translation>
    </message>
    <message>
        <source>Build in</source>
        <translation>内置</translation>
    </message>
    <message>
        <source>User Defined</source>
        <translation>用户定义</translation>
    </message>
    <message>
        <source>Build in frequency</source>
        <translation>内置频率</translation>
    </message>
    <message>
        <source>User Defined Frequency</source>
        <translation>用户定义频率</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Time Span Setting</source>
        <translation>时间跨度设置</translation>
    </message>
    <message>
        <source>0.1 us</source>
        <translation>0.1 us</translation>
    </message>
    <message>
        <source>1 us</source>
        <translation>1 us</translation>
    </message>
    <message>
        <source>15 us</source>
        <translation>15 us</translation>
    </message>
    <message>
        <source>150 us</source>
        <translation>150 us</translation>
    </message>
    <message>
        <source>CCDF Threshold Setting</source>
        <translation>CCDF门限设置</translation>
    </message>
    <message>
        <source>Threshold: </source>
        <translation>门限: </translation>
    </message>
    <message>
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message>
        <source>Measure Time Setting</source>
        <translation>测量时间设置</translation>
    </message>
    <message>
        <source>Interval: </source>
        <translation>间隔: </translation>
    </message>
    <message>
        <source>Total: </source>
        <translation>总计: </translation>
    </message>
    <message>
        <source> s</source>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Enable</source>
        <translation>启用</translation>
    </message>
    <message>
        <source>Min:</source>
        <translation>最小:</translation>
    </message>
    <message>
        <source>Max:</source>
        <translation>最大:</translation>
    </message>
    <message>
        <source>Average Power (-40~20 dBm)</source>
        <translation>平均功率 (-40~20 dBm)</translation>
    </message>
    <message>
        <source>Reflected Power (-40~23 dBm)</source>
        <translation>反射功率 (-40~23 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (-40~23 dBm)</source>
        <translation>峰值功率 (-40~23 dBm)</translation>
    </message>
    <message>
        <source>Average Power (-40~25 dBm)</source>
        <translation>平均功率 (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Burst Power (-40~25 dBm)</source>
        <translation>突发功率 (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (-40~25 dBm)</source>
        <translation>峰值功率 (-40~25 dBm)</translation>
    </message>
    <message>
        <source>Forward Power (0~53 dBm)</source>
        <translation>正向功率 (0~53 dBm)</translation>
    </message>
    <message>
        <source>Peak Power (0~57 dBm)</source>
        <translation>峰值功率 (0~57 dBm)</translation>
    </message>
    <message>
        <source>Reflected Power (-30~53 dBm)</source>
        <translation>反射功率 (-30~53 dBm)</translation>
    </message>
    <message>
        <source>Burst Power (0~53 dBm)</source>
        <translation>突发功率 (0~53 dBm)</translation>
    </message>
    <message>
        <source>Load Default Parameters?</source>
        <translation>加载默认参数？</translation>
    </message>
    <message>
        <source>CDMA 800(870~885MHz)</source>
        <translation>CDMA 800(870~885MHz)</translation>
    </message>
    <message>
        <source>GSM900(930~954MHz)</source>
        <translation>GSM900(930~954MHz)</translation>
    </message>
    <message>
        <source>EGSM900(930~935MHz)</source>
        <translation>EGSM900(930~935MHz)</translation>
    </message>
    <message>
        <source>954~960MHz</source>
        <translation>954~960MHz</translation>
    </message>
    <message>
        <source>GSM1800(1805~1820MHz)</source>
        <translation>GSM1800(1805~1820MHz)</translation>
    </message>
    <message>
        <source>1840~1850MHz</source>
        <translation>1840~1850MHz</translation>
    </message>
    <message>
        <source>CDMA 1900(1930~1990MHz)</source>
        <translation>CDMA 1900(1930~1990MHz)</translation>
    </message>
    <message>
        <source>TD-SCDMA(2010~2025MHz)</source>
        <translation>TD-SCDMA(2010~2025MHz)</translation>
    </message>
    <message>
        <source>CDMA2000(2110~2125MHz)</source>
        <translation>CDMA2000(2110~2125MHz)</translation>
    </message>
    <message>
        <source>WCDMA(2130~2145MHz)</source>
        <translation>WCDMA(2130~2145MHz)</translation>
    </message>
    <message>
        <source>WLAN2.4G(2400~2483.5MHz)</source>
        <translation>WLAN2.4G(2400~2483.5MHz)</translation>
    </message>
    <message>
        <source>Every power meter setting goes back to its default</source>
        <translation>功率计的所有设置都将恢复为默认值</translation>
    </message>
    <message>
        <source>Drop the recorded trend for the new settings?</source>
        <translation>新设置将清除已记录的趋势，是否继续？</translation>
    </message>
    <message>
        <source>%1 keeps it with its band, time span, CCDF and interval</source>
        <translation>%1则保留趋势及其频段、时间跨度、CCDF和间隔</translation>
    </message>
    <message>
        <source>It is stored in %1; %2 keeps it with its band, time span, CCDF and interval</source>
        <translation>它已保存在 %1；%2则保留趋势及其频段、时间跨度、CCDF和间隔</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_power_meter</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
</context>
</TS>
