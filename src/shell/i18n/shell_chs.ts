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
        <source>Cal.On, kit %1</source>
        <translation>已校准，校准件 %1</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>A folder</source>
        <translation>一个文件夹</translation>
    </message>
    <message>
        <source>A FIFO</source>
        <translation>一个 FIFO</translation>
    </message>
    <message>
        <source>A link</source>
        <translation>一个链接</translation>
    </message>
    <message>
        <source>A socket</source>
        <translation>一个套接字</translation>
    </message>
    <message>
        <source>A file too large for a record</source>
        <translation>一个超出记录大小的文件</translation>
    </message>
    <message>
        <source>A device</source>
        <translation>一个设备</translation>
    </message>
    <message>
        <source>%1 stood in its place and was removed</source>
        <translation>%1 占据了它的位置，已被删除</translation>
    </message>
    <message>
        <source>%1 stood in its place and was set aside as %2</source>
        <translation>%1 占据了它的位置，已被移到 %2</translation>
    </message>
    <message>
        <source>No record of a calibration change was found</source>
        <translation>未找到校准更改的记录</translation>
    </message>
    <message>
        <source>%1. No change is undone; the files are kept as they are</source>
        <translation>%1。不撤销任何更改；文件保持原样</translation>
    </message>
    <message>
        <source>A calibration change was ended by a stop</source>
        <translation>校准更改在结束时被中止</translation>
    </message>
    <message>
        <source>All its files had been stored: it is kept. %1</source>
        <translation>其所有文件均已保存：予以保留。%1</translation>
    </message>
    <message>
        <source>A calibration change was cut short by a stop</source>
        <translation>校准更改被中止</translation>
    </message>
    <message>
        <source>The files are as they were before it: %1</source>
        <translation>文件已恢复到更改之前：%1</translation>
    </message>
    <message>
        <source>Its record could not be read, so its files may be of two changes; they are kept as they are. Cal.Off until a new calibration is made</source>
        <translation>无法读取其记录，文件可能来自两次更改；文件保持原样。在重新校准之前保持未校准状态</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1: the record that undoes it after a stop could not be stored. It goes on, each of its files stored whole; a stop during it is not undone</source>
        <translation>%1：无法保存在中止后撤销它的记录。更改继续进行，每个文件都完整保存；其间的中止不会被撤销</translation>
    </message>
    <message>
        <source>A calibration change runs without its record</source>
        <translation>校准更改在没有记录的情况下进行</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be set aside: every name to set it aside as is taken</source>
        <translation>%1 占据了它的位置，无法移开：可用于移开它的名称都已被占用</translation>
    </message>
    <message>
        <source>The record that undoes it after a stop could not be stored. It goes on, each of its files stored whole; a stop during it is not undone</source>
        <translation>无法保存在中止后撤销它的记录。更改继续进行，每个文件都完整保存；其间的中止不会被撤销</translation>
    </message>
    <message>
        <source>Files a stop left are no longer put back</source>
        <translation>中止遗留的文件不再恢复</translation>
    </message>
    <message>
        <source>The record that would put them back could not be rewritten, so it was removed. Kept as they are: %1</source>
        <translation>无法重写用于恢复它们的记录，因此已将其删除。保持原样：%1</translation>
    </message>
    <message>
        <source>The calibration change is stored, but its record stays</source>
        <translation>校准更改已保存，但其记录仍在</translation>
    </message>
    <message>
        <source>Its record could not be ended: until the disk takes it, a start puts the files back as they were before the change</source>
        <translation>无法结束其记录：在磁盘允许之前，启动会将文件恢复为更改之前的样子</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be moved</source>
        <translation>%1 占据了它的位置，无法移走</translation>
    </message>
    <message>
        <source>%1 stands in its place and could not be moved (%2)</source>
        <translation>%1 占据了它的位置，无法移走（%2）</translation>
    </message>
    <message>
        <source>%1. No change is undone; the files are kept as they are. Until it is moved, each calibration change runs without a record</source>
        <translation>%1。未撤销任何更改；文件保持原样。在将其移走之前，每次校准更改都在没有记录的情况下进行</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>files, then why they were not put back</comment>
        <translation>%1（%2）</translation>
    </message>
    <message>
        <source>Cal.Off: free room on the disk, then run the Ecal again; until then each start tries again to put them back</source>
        <translation>未校准：请先释放磁盘空间，再重新运行电子校准；在此之前每次启动都会再次尝试恢复</translation>
    </message>
    <message>
        <source>Cal.Off: run the Ecal again; until then each start tries again to put them back</source>
        <translation>未校准：请重新运行电子校准；在此之前每次启动都会再次尝试恢复</translation>
    </message>
    <message>
        <source>Cal.Off: free room on the disk, then calibrate again; until then each start tries again to put them back</source>
        <translation>未校准：请先释放磁盘空间，再重新校准；在此之前每次启动都会再次尝试恢复</translation>
    </message>
    <message>
        <source>Cal.Off: calibrate again; until then each start tries again to put them back</source>
        <translation>未校准：请重新校准；在此之前每次启动都会再次尝试恢复</translation>
    </message>
    <message>
        <source>Not put back: %1. %2</source>
        <translation>未能恢复：%1。%2</translation>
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
