<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_spectrum</name>
    <message>
        <source>Clear White</source>
        <translation>清除写入</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>冻结</translation>
    </message>
    <message>
        <source>Video Avg</source>
        <translation>视频平均</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[标准模式]</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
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
        <source>Enter</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Center Freq.</source>
        <translation>中心频率</translation>
    </message>
    <message>
        <source>Span</source>
        <translation>频扫宽</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>起始频率</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>终止频率</translation>
    </message>
    <message>
        <source> Offset: </source>
        <translation>幅度偏移：</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱仪</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Trace Mode</source>
        <translation>跟踪模式</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Data-&gt;Mem</source>
        <translation>数据到内存</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>连续测量</translation>
    </message>
    <message>
        <source>Single Run</source>
        <translation>单次测量</translation>
    </message>
    <message>
        <source>Only Data</source>
        <translation>只显示数据</translation>
    </message>
    <message>
        <source>Only Memory</source>
        <translation>只显示内存</translation>
    </message>
    <message>
        <source>Data Memory</source>
        <translation>数据和内存</translation>
    </message>
    <message>
        <source>Data+Memory</source>
        <translation>数据加内存</translation>
    </message>
    <message>
        <source>Data-Memory</source>
        <translation>数据减内存</translation>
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
        <translation>标记到峰</translation>
    </message>
    <message>
        <source>Valley</source>
        <translation>标记到谷</translation>
    </message>
    <message>
        <source>Single Limit</source>
        <translation>单段</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>多段</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>警告</translation>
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
        <translation>手动输入</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下限</translation>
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
        <source>Max Hold</source>
        <translation>最大保持</translation>
    </message>
    <message>
        <source>Min Hold</source>
        <translation>最小保持</translation>
    </message>
    <message>
        <source>Power Avg</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Save Data</source>
        <translation>保存数据</translation>
    </message>
    <message>
        <source>Save Pic</source>
        <translation>保存图像</translation>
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
        <translation>测量模式</translation>
    </message>
    <message>
        <source>Marker</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>限制线</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例尺</translation>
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
        <source>Return</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫频模式</translation>
    </message>
    <message>
        <source>ACP</source>
        <translation>邻道功率</translation>
    </message>
    <message>
        <source>Chan Pwr</source>
        <translation>通道功率</translation>
    </message>
    <message>
        <source>OBW</source>
        <translation>占用带宽</translation>
    </message>
    <message>
        <source>EBW</source>
        <translation>发射带宽</translation>
    </message>
    <message>
        <source>C/N Ratio</source>
        <translation>载噪比</translation>
    </message>
    <message>
        <source>Main CH Pwr:</source>
        <translation>主道功率：</translation>
    </message>
    <message>
        <source>Upper:</source>
        <translation>前道功率：</translation>
    </message>
    <message>
        <source>Adj CH BW:</source>
        <translation>邻道带宽：</translation>
    </message>
    <message>
        <source>Main CH BW:</source>
        <translation>主道带宽：</translation>
    </message>
    <message>
        <source>Lower:</source>
        <translation>后道功率：</translation>
    </message>
    <message>
        <source>CH Spacing:</source>
        <translation>通道间隔：</translation>
    </message>
    <message>
        <source>CH Pwr:</source>
        <translation>通道功率：</translation>
    </message>
    <message>
        <source>Integ BW:</source>
        <translation>积分带宽：</translation>
    </message>
    <message>
        <source>Pwr Spectral Density:</source>
        <translation>功率谱密度：</translation>
    </message>
    <message>
        <source>CH Pwr Span:</source>
        <translation>通道扫宽：</translation>
    </message>
    <message>
        <source>OBW:</source>
        <translation>占用带宽功率：</translation>
    </message>
    <message>
        <source>OBW Span:</source>
        <translation>占用带宽：</translation>
    </message>
    <message>
        <source>Transmit Frq Err:</source>
        <translation>传输频率误差：</translation>
    </message>
    <message>
        <source>Pwr Ratio:</source>
        <translation>功率比：</translation>
    </message>
    <message>
        <source>EBW:</source>
        <translation>发射功率带宽：</translation>
    </message>
    <message>
        <source>EBW Span:</source>
        <translation>发射扫宽：</translation>
    </message>
    <message>
        <source>EBW X dB:</source>
        <translation>发射功率：</translation>
    </message>
    <message>
        <source>Carrier Pwr:</source>
        <translation>载波功率：</translation>
    </message>
    <message>
        <source>Noise Pwr:</source>
        <translation>噪声功率：</translation>
    </message>
    <message>
        <source>Offset Frq:</source>
        <translation>频率偏移：</translation>
    </message>
    <message>
        <source>Carrier BW:</source>
        <translation>载波带宽：</translation>
    </message>
    <message>
        <source>Noise BW:</source>
        <translation>噪声带宽：</translation>
    </message>
    <message>
        <source>C/N Ratio:</source>
        <translation>载噪比：</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Data copy to memory finished</source>
        <translation>数据已复制到内存</translation>
    </message>
    <message>
        <source>No Valid Memory</source>
        <translation>没有有效的内存数据</translation>
    </message>
    <message>
        <source>Bottom Line</source>
        <translation>下限</translation>
    </message>
    <message>
        <source>Top Line</source>
        <translation>上限</translation>
    </message>
    <message>
        <source>The change of range cleared the memory</source>
        <translation>更改范围后存储数据已清除</translation>
    </message>
    <message>
        <source>No trace has been copied to memory</source>
        <translation>尚无迹线存入存储</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> [KHz]</source>
        <translation> [KHz]</translation>
    </message>
    <message>
        <source> [dBm]</source>
        <translation> [dBm]</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>频谱仪</translation>
    </message>
</context>
</TS>
