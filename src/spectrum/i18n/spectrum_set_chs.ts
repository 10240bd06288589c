<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_spectrum_set</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Spectrum Settings</source>
        <translation>频谱设置</translation>
    </message>
    <message>
        <source>Freq</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>AMP</source>
        <translation>幅度</translation>
    </message>
    <message>
        <source>Detector Type</source>
        <translation>检波类型</translation>
    </message>
    <message>
        <source>Bandwidth</source>
        <translation>带宽</translation>
    </message>
    <message>
        <source>Trigger Type</source>
        <translation>触发类型</translation>
    </message>
    <message>
        <source>Scan Time</source>
        <translation>扫描时间</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>扫描</translation>
    </message>
    <message>
        <source>ACP</source>
        <translation>ACP</translation>
    </message>
    <message>
        <source>Channel Power</source>
        <translation>信道功率</translation>
    </message>
    <message>
        <source>OBW</source>
        <translation>OBW</translation>
    </message>
    <message>
        <source>EBW</source>
        <translation>EBW</translation>
    </message>
    <message>
        <source>C/N Ratio</source>
        <translation>载噪比</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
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
        <source>Center Freq:</source>
        <translation>中心频率:</translation>
    </message>
    <message>
        <source>Span:</source>
        <translation>扫宽:</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>信号标准:</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>偏移:</translation>
    </message>
    <message>
        <source>dBm</source>
        <translation>dBm</translation>
    </message>
    <message>
        <source>Atten:</source>
        <translation>衰减:</translation>
    </message>
    <message>
        <source>dB</source>
        <translation>dB</translation>
    </message>
    <message>
        <source>Grid:</source>
        <translation>栅格:</translation>
    </message>
    <message>
        <source>Unit:</source>
        <translation>单位:</translation>
    </message>
    <message>
        <source>Compensate</source>
        <translation>补偿</translation>
    </message>
    <message>
        <source>Pos Peak</source>
        <translation>正峰值</translation>
    </message>
    <message>
        <source>Neg Peak</source>
        <translation>负峰值</translation>
    </message>
    <message>
        <source>RMS</source>
        <translation>均方根</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>采样</translation>
    </message>
    <message>
        <source>RBW:</source>
        <translation>RBW:</translation>
    </message>
    <message>
        <source>VBW:</source>
        <translation>VBW:</translation>
    </message>
    <message>
        <source>RBW/VBW:</source>
        <translation>RBW/VBW:</translation>
    </message>
    <message>
        <source>Free</source>
        <translation>自由</translation>
    </message>
    <message>
        <source>Single</source>
        <translation>单次</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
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
        <source>Sweep Time:</source>
        <translation>扫描时间:</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>ms</translation>
    </message>
    <message>
        <source>Threshold:</source>
        <translation>门限:</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>dBmV</source>
        <translation>dBmV</translation>
    </message>
    <message>
        <source>dBuV</source>
        <translation>dBuV</translation>
    </message>
    <message>
        <source>mV</source>
        <translation>mV</translation>
    </message>
    <message>
        <source>uV</source>
        <translation>uV</translation>
    </message>
    <message>
        <source>Main channel bandwidth:</source>
        <translation>主信道带宽:</translation>
    </message>
    <message>
        <source>Adjacent channel bandwidth:</source>
        <translation>邻道带宽:</translation>
    </message>
    <message>
        <source>Channel spacing:</source>
        <translation>信道间隔:</translation>
    </message>
    <message>
        <source>Integration bandwidth:</source>
        <translation>积分带宽:</translation>
    </message>
    <message>
        <source>Channel power span:</source>
        <translation>信道功率扫宽:</translation>
    </message>
    <message>
        <source>Max hold:</source>
        <translation>最大保持:</translation>
    </message>
    <message>
        <source>OBW Span:</source>
        <translation>OBW扫宽:</translation>
    </message>
    <message>
        <source>Power ratio:</source>
        <translation>功率比:</translation>
    </message>
    <message>
        <source>%</source>
        <translation>%</translation>
    </message>
    <message>
        <source>EBW Span:</source>
        <translation>EBW扫宽:</translation>
    </message>
    <message>
        <source>EBW X dB:</source>
        <translation>EBW X dB:</translation>
    </message>
    <message>
        <source>Offset frequency:</source>
        <translation>偏移频率:</translation>
    </message>
    <message>
        <source>Noise bandwidth:</source>
        <translation>噪声带宽:</translation>
    </message>
    <message>
        <source>Carrier bandwidth:</source>
        <translation>载波带宽:</translation>
    </message>
    <message>
        <source>20dB/div</source>
        <translation>20dB/格</translation>
    </message>
    <message>
        <source>10dB/div</source>
        <translation>10dB/格</translation>
    </message>
    <message>
        <source>1dB/div</source>
        <translation>1dB/格</translation>
    </message>
    <message>
        <source>300 KHz</source>
        <translation>300 KHz</translation>
    </message>
    <message>
        <source>100 KHz</source>
        <translation>100 KHz</translation>
    </message>
    <message>
        <source>30 KHz</source>
        <translation>30 KHz</translation>
    </message>
    <message>
        <source>10 KHz</source>
        <translation>10 KHz</translation>
    </message>
    <message>
        <source>3 KHz</source>
        <translation>3 KHz</translation>
    </message>
    <message>
        <source>1 KHz</source>
        <translation>1 KHz</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>10</source>
        <translation>10</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source> dBm</source>
        <translation> dBm</translation>
    </message>
    <message>
        <source> ms</source>
        <translation> 毫秒</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> Seconds</source>
        <translation> 秒</translation>
    </message>
</context>
</TS>
