<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>    Frq:  </source>
        <translation>    频率:  </translation>
    </message>
    <message>
        <source>Mhz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>    Vpp:  ------</source>
        <translation>    Vpp:  ------</translation>
    </message>
    <message>
        <source>    Vpp:  </source>
        <translation>    Vpp:  </translation>
    </message>
    <message>
        <source>Frq: </source>
        <translation>频率: </translation>
    </message>
    <message>
        <source>Vpp: </source>
        <translation>Vpp: </translation>
    </message>
    <message>
        <source>Gain: ------</source>
        <translation>增益: ------</translation>
    </message>
    <message>
        <source>Vpp:  ------</source>
        <translation>Vpp:  ------</translation>
    </message>
    <message>
        <source>Gain: </source>
        <translation>增益: </translation>
    </message>
    <message>
        <source>Vpp:  </source>
        <translation>Vpp:  </translation>
    </message>
    <message>
        <source>Finished</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Capture failed</source>
        <translation>采集失败</translation>
    </message>
    <message>
        <source>The search was stopped</source>
        <translation>搜索已停止</translation>
    </message>
    <message>
        <source>No gain was calibrated</source>
        <translation>未校准任何增益</translation>
    </message>
    <message>
        <source>Gain file not written</source>
        <translation>增益文件未写入</translation>
    </message>
    <message>
        <source>The previous calibration is kept</source>
        <translation>保留之前的校准</translation>
    </message>
    <message>
        <source>%1: the previous calibration is kept</source>
        <translation>%1：保留之前的校准</translation>
    </message>
    <message>
        <source>Gain Calibration</source>
        <translation>增益校准</translation>
    </message>
</context>
<context>
    <name>rvx_gain_calibration_set</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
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
        <source>Step:</source>
        <translation>步进:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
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
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_usr_gain_cal</name>
    <message>
        <source>Gain Calibriation</source>
        <translation>增益校准</translation>
    </message>
    <message>
        <source>    Frq:</source>
        <translation>    频率:</translation>
    </message>
    <message>
        <source>    Vpp:</source>
        <translation>    Vpp:</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Scan Frequency</source>
        <translation>扫描频率</translation>
    </message>
    <message>
        <source>Gain Cal</source>
        <translation>增益校准</translation>
    </message>
    <message>
        <source>Write File</source>
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Please wait...</source>
        <translation>请稍候...</translation>
    </message>
    <message>
        <source>Frq:</source>
        <translation>频率:</translation>
    </message>
    <message>
        <source>Vpp:</source>
        <translation>Vpp:</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
</TS>
