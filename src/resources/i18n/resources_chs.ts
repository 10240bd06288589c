<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source> MHz</source>
        <translation> MHz</translation>
    </message>
    <message>
        <source>Alarm[Off]</source>
        <translation>报警[关]</translation>
    </message>
    <message>
        <source>Alarm[On]</source>
        <translation>报警[开]</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>全部关</translation>
    </message>
    <message>
        <source>All On</source>
        <translation>全部开</translation>
    </message>
    <message>
        <source>AutoRun[Off]</source>
        <translation>自动运行[关]</translation>
    </message>
    <message>
        <source>Bottom Line</source>
        <translation>底线</translation>
    </message>
    <message>
        <source>MM-dd-yyyy hh:mm</source>
        <translation>MM-dd-yyyy hh:mm</translation>
    </message>
    <message>
        <source>Maxium Input Range: </source>
        <translation>最大输入范围: </translation>
    </message>
    <message>
        <source>Minium Input Range: </source>
        <translation>最小输入范围: </translation>
    </message>
    <message>
        <source>No More Alarm</source>
        <translation>不再提示</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>On/[Off]</source>
        <translation>开/[关]</translation>
    </message>
    <message>
        <source>POWER IS LOW,PLEASE CHARGE THE BATTERY!</source>
        <translation>电量低，请给电池充电！</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>顶线</translation>
    </message>
    <message>
        <source>[On]/Off</source>
        <translation>[开]/关</translation>
    </message>
</context>
</TS>
