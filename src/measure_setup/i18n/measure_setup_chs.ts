<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_measure_distance_set</name>
    <message>
        <source>DTF Parameter</source>
        <translation>DTF参数</translation>
    </message>
    <message>
        <source>Start Dist:</source>
        <translation>起始距离:</translation>
    </message>
    <message>
        <source>Stop Dist:</source>
        <translation>终止距离:</translation>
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
        <source>Prop Vel:</source>
        <translation>传播速度:</translation>
    </message>
    <message>
        <source>Cable Loss:</source>
        <translation>电缆损耗:</translation>
    </message>
    <message>
        <source>Dmax:</source>
        <translation>最大距离:</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>英制</translation>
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
        <source>Rectangular</source>
        <translation>矩形窗</translation>
    </message>
    <message>
        <source>Hamming</source>
        <translation>汉明窗</translation>
    </message>
    <message>
        <source>Kaiser</source>
        <translation>凯塞窗</translation>
    </message>
    <message>
        <source>Blackman</source>
        <translation>布莱克曼窗</translation>
    </message>
</context>
<context>
    <name>rvx_measure_frequency_set</name>
    <message>
        <source>Freq Parameter</source>
        <translation>频率参数</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>起始频率:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>终止频率:</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
</TS>
