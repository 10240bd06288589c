<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_dlg_power_meter</name>
    <message>
        <source>Leave the power meter and drop the recorded trend?</source>
        <translation>离开功率计并清除已记录的趋势吗？</translation>
    </message>
    <message>
        <source>Start a new run and drop the recorded trend?</source>
        <translation>开始新的测量并清除已记录的趋势吗？</translation>
    </message>
    <message>
        <source>%1 keeps it on the screen, where %2 stores it</source>
        <translation>%1则在屏幕上保留趋势，可用“%2”保存</translation>
    </message>
    <message>
        <source>Total reflection</source>
        <translation>全反射</translation>
    </message>
    <message>
        <source>Reflected &gt; forward</source>
        <translation>反射 &gt; 正向</translation>
    </message>
    <message>
        <source>Out of range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>, </source>
        <translation>、</translation>
    </message>
    <message>
        <source> </source>
        <translation> </translation>
    </message>
    <message>
        <source>      0</source>
        <translation>      0</translation>
    </message>
    <message>
        <source> %</source>
        <translation> %</translation>
    </message>
    <message>
        <source> dB</source>
        <translation> dB</translation>
    </message>
    <message>
        <source>3600</source>
        <translation>3600</translation>
    </message>
    <message>
        <source>Average Power</source>
        <translation>平均功率</translation>
    </message>
    <message>
        <source>Average Power:</source>
        <translation>平均功率:</translation>
    </message>
    <message>
        <source>Average Power:0.000 dBm</source>
        <translation>平均功率:0.000 dBm</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Band:</source>
        <translation>频段:</translation>
    </message>
    <message>
        <source>Band:1840~1850MHz</source>
        <translation>频段:1840~1850MHz</translation>
    </message>
    <message>
        <source>Band:954~960MHz</source>
        <translation>频段:954~960MHz</translation>
    </message>
    <message>
        <source>Band:CDMA1900</source>
        <translation>频段:CDMA1900</translation>
    </message>
    <message>
        <source>Band:CDMA2000</source>
        <translation>频段:CDMA2000</translation>
    </message>
    <message>
        <source>Band:CDMA800</source>
        <translation>频段:CDMA800</translation>
    </message>
    <message>
        <source>Band:EGSM900</source>
        <translation>频段:EGSM900</translation>
    </message>
    <message>
        <source>Band:GSM1800</source>
        <translation>频段:GSM1800</translation>
    </message>
    <message>
        <source>Band:GSM900</source>
        <translation>频段:GSM900</translation>
    </message>
    <message>
        <source>Band:TD-SCDMA</source>
        <translation>频段:TD-SCDMA</translation>
    </message>
    <message>
        <source>Band:WCDMA</source>
        <translation>频段:WCDMA</translation>
    </message>
    <message>
        <source>Band:WLAN2.4G</source>
        <translation>频段:WLAN2.4G</translation>
    </message>
    <message>
        <source>Burst Power</source>
        <translation>突发功率</translation>
    </message>
    <message>
        <source>Burst Power:</source>
        <translation>突发功率:</translation>
    </message>
    <message>
        <source>Burst Power:0.000 dBm</source>
        <translation>突发功率:0.000 dBm</translation>
    </message>
    <message>
        <source>CCDF:</source>
        <translation>CCDF:</translation>
    </message>
    <message>
        <source>CCDF:0.00 %</source>
        <translation>CCDF:0.00 %</translation>
    </message>
    <message>
        <source>CCDF:17dBm</source>
        <translation>CCDF:17dBm</translation>
    </message>
    <message>
        <source>CREST:</source>
        <translation>峰均比:</translation>
    </message>
    <message>
        <source>CREST:0.000 dB</source>
        <translation>峰均比:0.000 dB</translation>
    </message>
    <message>
        <source>Crest Factor:</source>
        <translation>峰均比:</translation>
    </message>
    <message>
        <source>Crest Factor:0.000 dB</source>
        <translation>峰均比:0.000 dB</translation>
    </message>
    <message>
        <source>DUTY CYCLE:0.00 %</source>
        <translation>占空比:0.00 %</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Duty Cycle:</source>
        <translation>占空比:</translation>
    </message>
    <message>
        <source>Duty Cycle:0.00 %</source>
        <translation>占空比:0.00 %</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Finished.</source>
        <translation>完成。</translation>
    </message>
    <message>
        <source>Forward Power</source>
        <translation>正向功率</translation>
    </message>
    <message>
        <source>Forward Power:</source>
        <translation>正向功率:</translation>
    </message>
    <message>
        <source>Forward Power:0.000 dBm</source>
        <translation>正向功率:0.000 dBm</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Import</source>
        <translation>导入</translation>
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
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source>Mode:Burst</source>
        <translation>模式:突发</translation>
    </message>
    <message>
        <source>Mode:Normal</source>
        <translation>模式:常规</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Peak Power</source>
        <translation>峰值功率</translation>
    </message>
    <message>
        <source>Peak Power:</source>
        <translation>峰值功率:</translation>
    </message>
    <message>
        <source>Peak Power:0.000 dBm</source>
        <translation>峰值功率:0.000 dBm</translation>
    </message>
    <message>
        <source>Power Meter Init</source>
        <translation>功率计初始化</translation>
    </message>
    <message>
        <source>Power Meter Init.    </source>
        <translation>功率计初始化.    </translation>
    </message>
    <message>
        <source>Power Meter Init..   </source>
        <translation>功率计初始化..   </translation>
    </message>
    <message>
        <source>Power Meter Init...  </source>
        <translation>功率计初始化...  </translation>
    </message>
    <message>
        <source>Power Meter Init.... </source>
        <translation>功率计初始化.... </translation>
    </message>
    <message>
        <source>Power Meter Init.....</source>
        <translation>功率计初始化.....</translation>
    </message>
    <message>
        <source>RL:</source>
        <translation>回波损耗:</translation>
    </message>
    <message>
        <source>RL:0.000 dB</source>
        <translation>回波损耗:0.000 dB</translation>
    </message>
    <message>
        <source>Reflected Power</source>
        <translation>反射功率</translation>
    </message>
    <message>
        <source>Reflected Power:</source>
        <translation>反射功率:</translation>
    </message>
    <message>
        <source>Reflected Power:0.000 dBm</source>
        <translation>反射功率:0.000 dBm</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>运行</translation>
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
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message>
        <source>The power meter does not answer.</source>
        <translation>功率计无应答。</translation>
    </message>
    <message>
        <source>The power meter's readings are out of range: %1</source>
        <translation>功率计读数超出范围：%1</translation>
    </message>
    <message>
        <source>The run stopped; no sample had been recorded</source>
        <translation>运行已停止；此前未记录任何采样</translation>
    </message>
    <message>
        <source>The run stopped; the sample recorded before is kept</source>
        <translation>运行已停止；此前记录的采样已保留</translation>
    </message>
    <message>
        <source>The run stopped; the %1 samples recorded before are kept</source>
        <translation>运行已停止；此前记录的 %1 个采样已保留</translation>
    </message>
    <message>
        <source>The power meter's port was lost.</source>
        <translation>功率计端口已断开。</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Time Span:0.1us</source>
        <translation>时间跨度:0.1us</translation>
    </message>
    <message>
        <source>Time Span:150us</source>
        <translation>时间跨度:150us</translation>
    </message>
    <message>
        <source>Time Span:15us </source>
        <translation>时间跨度:15us </translation>
    </message>
    <message>
        <source>Time Span:1us  </source>
        <translation>时间跨度:1us  </translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>VSWR:</source>
        <translation>驻波比:</translation>
    </message>
    <message>
        <source>VSWR:0.000</source>
        <translation>驻波比:0.000</translation>
    </message>
    <message>
        <source>open power meter error!</source>
        <translation>打开功率计错误!</translation>
    </message>
    <message>
        <source>seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>The power meter port %1 could not be opened</source>
        <translation>无法打开功率计端口 %1</translation>
    </message>
    <message>
        <source>No power meter answered on %1</source>
        <translation>端口 %1 上没有功率计应答</translation>
    </message>
    <message>
        <source>The power meter port %1 was lost</source>
        <translation>功率计端口 %1 已断开</translation>
    </message>
    <message>
        <source>The power meter screen closes</source>
        <translation>功率计界面将关闭</translation>
    </message>
    <message>
        <source>The recorded trend was dropped</source>
        <translation>已记录的趋势已清除</translation>
    </message>
    <message>
        <source>A %1 answered on the port; the trend was of a %2</source>
        <translation>端口上应答的是 %1，而趋势来自 %2</translation>
    </message>
    <message>
        <source>It is stored in %1; %2 keeps it on the screen</source>
        <translation>它已保存在 %1；%2则在屏幕上保留趋势</translation>
    </message>
</context>
</TS>
