<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>Bottom Line</source>
        <translation>底线</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>顶线</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>全部开</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>全部关</translation>
    </message>
    <message>
        <source>[On]/Off</source>
        <translation>[开]/关</translation>
    </message>
    <message>
        <source>On/[Off]</source>
        <translation>开/[关]</translation>
    </message>
    <message>
        <source>Alarm[On]</source>
        <translation>报警[开]</translation>
    </message>
    <message>
        <source>Alarm[Off]</source>
        <translation>报警[关]</translation>
    </message>
    <message>
        <source>AutoRun[Off]</source>
        <translation>自动运行[关]</translation>
    </message>
    <message>
        <source>Limit1[X]</source>
        <translation>限值1[X]</translation>
    </message>
    <message>
        <source>Limit1[Y]</source>
        <translation>限值1[Y]</translation>
    </message>
    <message>
        <source>Limit2[X]</source>
        <translation>限值2[X]</translation>
    </message>
    <message>
        <source>Limit2[Y]</source>
        <translation>限值2[Y]</translation>
    </message>
    <message>
        <source>Limit3[X]</source>
        <translation>限值3[X]</translation>
    </message>
    <message>
        <source>Limit3[Y]</source>
        <translation>限值3[Y]</translation>
    </message>
    <message>
        <source>Limit4[X]</source>
        <translation>限值4[X]</translation>
    </message>
    <message>
        <source>Limit4[Y]</source>
        <translation>限值4[Y]</translation>
    </message>
    <message>
        <source>Limit5[X]</source>
        <translation>限值5[X]</translation>
    </message>
    <message>
        <source>Limit5[Y]</source>
        <translation>限值5[Y]</translation>
    </message>
    <message>
        <source>Minium Input Range: </source>
        <translation>最小输入范围: </translation>
    </message>
    <message>
        <source>Maxium Input Range: </source>
        <translation>最大输入范围: </translation>
    </message>
    <message>
        <source> m</source>
        <translation> 米</translation>
    </message>
    <message>
        <source> Feet</source>
        <translation> 英尺</translation>
    </message>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
</context>
<context>
    <name>rvx_measure</name>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
</context>
</TS>
