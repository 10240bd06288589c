<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_main</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>MEASUREMENT</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>DTF-Return Loss</source>
        <translation>DTF-回波损耗</translation>
    </message>
    <message>
        <source>DTF-VSWR</source>
        <translation>DTF-驻波比</translation>
    </message>
    <message>
        <source>Freq-Return Loss</source>
        <translation>频域-回波损耗</translation>
    </message>
    <message>
        <source>Freq-VSWR</source>
        <translation>频域-驻波比</translation>
    </message>
    <message>
        <source>Cable Loss</source>
        <translation>电缆损耗</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>功率计</translation>
    </message>
    <message>
        <source>Power Off</source>
        <translation>关机</translation>
    </message>
    <message>
        <source>Dsp Module Init</source>
        <translation>DSP模块初始化</translation>
    </message>
    <message>
        <source>Downloading Dsp Firmware...</source>
        <translation>正在下载DSP固件...</translation>
    </message>
    <message>
        <source>System Init</source>
        <translation>系统初始化</translation>
    </message>
    <message>
        <source>Device Status Info</source>
        <translation>设备状态信息</translation>
    </message>
    <message>
        <source>Temperature:</source>
        <translation>温度：</translation>
    </message>
    <message>
        <source>Battery Voltage:</source>
        <translation>电池电压：</translation>
    </message>
    <message>
        <source>RF Subsystem Status:</source>
        <translation>射频子系统状态：</translation>
    </message>
    <message>
        <source>DSP Subsystem Status:</source>
        <translation>DSP子系统状态：</translation>
    </message>
    <message>
        <source>Main Control Unit Status:</source>
        <translation>主控单元状态：</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>rvx_system_set_backlight</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Back Light</source>
        <translation>背光</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最暗</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最亮</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>rvx_enumerate_external_disk</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
</context>
<context>
    <name>rvx_system_set_pwrmode_process</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Settting Power Mode...</source>
        <translation>正在设置电源模式...</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Fatal Error</source>
        <translation>严重错误</translation>
    </message>
    <message>
        <source>External Storage Not Found.</source>
        <translation>未找到外部存储设备。</translation>
    </message>
    <message>
        <source>Downloading Dsp Firmware...</source>
        <translation>正在下载DSP固件...</translation>
    </message>
    <message>
        <source>Established link to Dsp module...</source>
        <translation>已建立与DSP模块的连接...</translation>
    </message>
    <message>
        <source>Loading Dsp module information...</source>
        <translation>正在加载DSP模块信息...</translation>
    </message>
    <message>
        <source>power off the device ?</source>
        <translation>是否关闭设备？</translation>
    </message>
    <message>
        <source>CALIBRATION</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Back To Measurement Mode</source>
        <translation>返回测量模式</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Power Meter</source>
        <translation>功率计</translation>
    </message>
    <message>
        <source>SETTINGS</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>HELP</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>The stored calibration is damaged and was not loaded</source>
        <translation>已保存的校准已损坏，未能载入</translation>
    </message>
    <message>
        <source>%1 is kept as it is. Cal.Off until a new calibration is made</source>
        <translation>%1 保持原样。在重新校准之前保持未校准状态</translation>
    </message>
    <message>
        <source>The serial number is not known; the file is kept as it is</source>
        <translation>序列号未知；文件保持原样</translation>
    </message>
    <message>
        <source>A calibration change was cut short</source>
        <translation>校准更改被中断</translation>
    </message>
    <message>
        <source>Its files could not be put back as they were. Cal.Off: run the Ecal again</source>
        <translation>其文件无法恢复原样。未校准：请重新运行电子校准</translation>
    </message>
    <message>
        <source>Its files could not be put back as they were. Cal.Off: calibrate again</source>
        <translation>其文件无法恢复原样。未校准：请重新校准</translation>
    </message>
    <message>
        <source>The stored calibration was not loaded</source>
        <translation>未加载已保存的校准</translation>
    </message>
    <message>
        <source>%1: %2. Cal.Off until a new calibration is made; the file is kept as it is</source>
        <translation>%1：%2。在重新校准之前保持未校准状态；文件保持原样</translation>
    </message>
    <message>
        <source>The power meter's default port is used; the file is kept as it is</source>
        <translation>使用功率计的默认端口；文件保持原样</translation>
    </message>
    <message>
        <source>The calibration kit could not be read from %1. Cal.Off until a new calibration is made</source>
        <translation>无法从 %1 读取校准件。在重新校准之前保持未校准状态</translation>
    </message>
    <message>
        <source>Cal.Off: the stored calibration does not match the defaults in force for %1; its file is kept as it is</source>
        <translation>未校准：存储的校准与 %1 当前使用的默认值不符；其文件保持原样</translation>
    </message>
</context>
</TS>
