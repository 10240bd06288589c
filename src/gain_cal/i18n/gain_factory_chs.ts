<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>-10dB On/[Off]</source>
        <translation>-10dB 开/[关]</translation>
    </message>
    <message>
        <source>-10dB [On]/Off</source>
        <translation>-10dB [开]/关</translation>
    </message>
    <message>
        <source>-32dB On/[Off]</source>
        <translation>-32dB 开/[关]</translation>
    </message>
    <message>
        <source>-32dB [On]/Off</source>
        <translation>-32dB [开]/关</translation>
    </message>
    <message>
        <source>Input/[Output]</source>
        <translation>输入/[输出]</translation>
    </message>
    <message>
        <source>[Input]/Output</source>
        <translation>[输入]/输出</translation>
    </message>
    <message>
        <source>Gain:</source>
        <translation>增益：</translation>
    </message>
    <message>
        <source>MMddyyyyhhmmss</source>
        <translation>yyyyMMddhhmmss</translation>
    </message>
    <message>
        <source>The raw data file was not written</source>
        <translation>原始数据文件未写入</translation>
    </message>
    <message>
        <source>No raw data file was written</source>
        <translation>未写入原始数据文件</translation>
    </message>
    <message>
        <source>A sweep takes 1 to %1 frequencies</source>
        <translation>一次扫描可含 1 至 %1 个频点</translation>
    </message>
    <message>
        <source>This range gives %1: choose a larger step</source>
        <translation>此范围有 %1 个频点：请增大步进</translation>
    </message>
</context>
<context>
    <name>rvx_gain_calibration</name>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Gain Cal</source>
        <translation>增益校准</translation>
    </message>
    <message>
        <source>-10dB On/[Off]</source>
        <translation>-10dB 开/[关]</translation>
    </message>
    <message>
        <source>-32dB On/[Off]</source>
        <translation>-32dB 开/[关]</translation>
    </message>
    <message>
        <source>[Input]/Output</source>
        <translation>[输入]/输出</translation>
    </message>
    <message>
        <source>Gain: 0 dB</source>
        <translation>增益： 0 dB</translation>
    </message>
    <message>
        <source>Sweep</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>Single Scan</source>
        <translation>单次扫描</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点</translation>
    </message>
    <message>
        <source>Frq</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Vpp</source>
        <translation>Vpp</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Only Data</source>
        <translation>仅数据</translation>
    </message>
    <message>
        <source>Only Memory</source>
        <translation>仅记忆</translation>
    </message>
    <message>
        <source>Data Memory</source>
        <translation>数据和记忆</translation>
    </message>
    <message>
        <source>Data+Memory</source>
        <translation>数据+记忆</translation>
    </message>
    <message>
        <source>Data-Memory</source>
        <translation>数据-记忆</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>全关</translation>
    </message>
    <message>
        <source>On/Off</source>
        <translation>开/关</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Peak</source>
        <translation>峰值</translation>
    </message>
    <message>
        <source>Valley</source>
        <translation>谷值</translation>
    </message>
    <message>
        <source>Single Limit</source>
        <translation>单限</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>多段</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>报警</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自动</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>手动</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>顶部</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>底部</translation>
    </message>
    <message>
        <source>Smooth</source>
        <translation>平滑</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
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
        <source>Nav</source>
        <translation>导航</translation>
    </message>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限制</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>刻度</translation>
    </message>
    <message>
        <source>Smooth/Average</source>
        <translation>平滑/平均</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Start Dist.</source>
        <translation>起始距离</translation>
    </message>
    <message>
        <source>Stop Dist.</source>
        <translation>终止距离</translation>
    </message>
</context>
</TS>
