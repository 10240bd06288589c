<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>QObject</name>
    <message>
        <source>High Speed</source>
        <translation>高速</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Please Do Calibration</source>
        <translation>请先校准</translation>
    </message>
    <message>
        <source>AutoRun[On]</source>
        <translation>自动运行[开]</translation>
    </message>
    <message>
        <source>m</source>
        <translation>米</translation>
    </message>
    <message>
        <source>Feet</source>
        <translation>英尺</translation>
    </message>
    <message>
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>No Valid Memory</source>
        <translation>没有有效的存储数据</translation>
    </message>
    <message>
        <source>Data copy to memory finished</source>
        <translation>数据已复制到存储</translation>
    </message>
    <message>
        <source>The memory file could not be written</source>
        <translation>无法写入存储文件</translation>
    </message>
    <message>
        <source>[Power Saving Mode]</source>
        <translation>[节能模式]</translation>
    </message>
    <message>
        <source>[Standby Mode]</source>
        <translation>[待机模式]</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[标准模式]</translation>
    </message>
    <message>
        <source>DTF Return Loss</source>
        <translation>DTF回波损耗</translation>
    </message>
    <message>
        <source>DTF SWR</source>
        <translation>DTF驻波比</translation>
    </message>
    <message>
        <source>Frequency RL</source>
        <translation>频域回波损耗</translation>
    </message>
    <message>
        <source>Frequency SWR</source>
        <translation>频域驻波比</translation>
    </message>
    <message>
        <source>Cable Loss</source>
        <translation>电缆损耗</translation>
    </message>
    <message>
        <source>Cal.On</source>
        <translation>已校准</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>Average:</source>
        <translation>平均值:</translation>
    </message>
    <message>
        <source> [MHz]</source>
        <translation> [MHz]</translation>
    </message>
    <message>
        <source>Smooth[On]</source>
        <translation>平滑[开]</translation>
    </message>
    <message>
        <source>Smooth[Off]</source>
        <translation>平滑[关]</translation>
    </message>
    <message>
        <source>Average[On]</source>
        <translation>平均[开]</translation>
    </message>
    <message>
        <source>Average[Off]</source>
        <translation>平均[关]</translation>
    </message>
    <message>
        <source>RL/SWR</source>
        <translation>回损/驻波</translation>
    </message>
    <message>
        <source>SWR/RL</source>
        <translation>驻波/回损</translation>
    </message>
    <message>
        <source>The screenshot could not be written</source>
        <translation>无法保存截图</translation>
    </message>
    <message>
        <source>frequency interval</source>
        <translation>频率间隔</translation>
    </message>
    <message>
        <source> must greater than MinΔF:</source>
        <translation> 必须大于最小频宽MinΔF:</translation>
    </message>
    <message>
        <source>Please fix this error in the parameter menu</source>
        <translation>请在参数菜单中修正此错误</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>No trace of %1 has been copied to memory</source>
        <translation>尚无%1的迹线存入存储</translation>
    </message>
    <message>
        <source>The stored memory could not be read</source>
        <translation>无法读取已存储的存储迹线</translation>
    </message>
    <message>
        <source>The memory was taken at another range: %1</source>
        <translation>存储数据取自另一范围：%1</translation>
    </message>
    <message>
        <source>It shows again once that range is in force</source>
        <translation>恢复该范围后即可再次显示</translation>
    </message>
    <message>
        <source>The memory before is kept</source>
        <translation>之前的存储数据保持不变</translation>
    </message>
    <message>
        <source>No memory is taken</source>
        <translation>未存入存储数据</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file, then why it was not read</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>%1 is damaged and kept as it is. No memory is in force</source>
        <translation>%1 已损坏，保持原样。当前没有存储迹线</translation>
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
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>[Standard Mode]</source>
        <translation>[标准模式]</translation>
    </message>
    <message>
        <source>Cal.On</source>
        <translation>已校准</translation>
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
        <source>Mark 1-1</source>
        <translation>Mark 1-1</translation>
    </message>
    <message>
        <source>Mark 1-2</source>
        <translation>Mark 1-2</translation>
    </message>
    <message>
        <source>Mark 1-3</source>
        <translation>Mark 1-3</translation>
    </message>
    <message>
        <source>Mark 1-4</source>
        <translation>Mark 1-4</translation>
    </message>
    <message>
        <source>Mark 1-5</source>
        <translation>Mark 1-5</translation>
    </message>
    <message>
        <source>Mark 2-1</source>
        <translation>Mark 2-1</translation>
    </message>
    <message>
        <source>Mark 2-2</source>
        <translation>Mark 2-2</translation>
    </message>
    <message>
        <source>Mark 2-3</source>
        <translation>Mark 2-3</translation>
    </message>
    <message>
        <source>Mark 2-4</source>
        <translation>Mark 2-4</translation>
    </message>
    <message>
        <source>Mark 2-5</source>
        <translation>Mark 2-5</translation>
    </message>
    <message>
        <source>L1:</source>
        <translation>L1:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>L2:</source>
        <translation>L2:</translation>
    </message>
    <message>
        <source>L3:</source>
        <translation>L3:</translation>
    </message>
    <message>
        <source>L4:</source>
        <translation>L4:</translation>
    </message>
    <message>
        <source>L5:</source>
        <translation>L5:</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>551</source>
        <translation>551</translation>
    </message>
    <message>
        <source>Start Freq.</source>
        <translation>起始频率</translation>
    </message>
    <message>
        <source>25</source>
        <translation>25</translation>
    </message>
    <message>
        <source>Stop Freq.</source>
        <translation>终止频率</translation>
    </message>
    <message>
        <source>1000</source>
        <translation>1000</translation>
    </message>
    <message>
        <source>Start Dist.</source>
        <translation>起始距离</translation>
    </message>
    <message>
        <source>Stop Dist.</source>
        <translation>终止距离</translation>
    </message>
    <message>
        <source>4</source>
        <translation>4</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>2</source>
        <translation>2</translation>
    </message>
    <message>
        <source>3</source>
        <translation>3</translation>
    </message>
    <message>
        <source>5</source>
        <translation>5</translation>
    </message>
    <message>
        <source>6</source>
        <translation>6</translation>
    </message>
    <message>
        <source>7</source>
        <translation>7</translation>
    </message>
    <message>
        <source>8</source>
        <translation>8</translation>
    </message>
    <message>
        <source>9</source>
        <translation>9</translation>
    </message>
    <message>
        <source>.</source>
        <translation>.</translation>
    </message>
    <message>
        <source>-</source>
        <translation>-</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Cal Mode</source>
        <translation>校准</translation>
    </message>
    <message>
        <source>Parameter</source>
        <translation>参数</translation>
    </message>
    <message>
        <source>Low Speed</source>
        <translation>低速</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>显示</translation>
    </message>
    <message>
        <source>Data-&gt;Mem</source>
        <translation>数据-&gt;存储</translation>
    </message>
    <message>
        <source>Auto Run</source>
        <translation>自动运行</translation>
    </message>
    <message>
        <source>Single Run</source>
        <translation>单次运行</translation>
    </message>
    <message>
        <source>Only Data</source>
        <translation>仅数据</translation>
    </message>
    <message>
        <source>Only Memory</source>
        <translation>仅存储</translation>
    </message>
    <message>
        <source>Data Memory</source>
        <translation>数据和存储</translation>
    </message>
    <message>
        <source>Data+Memory</source>
        <translation>数据+存储</translation>
    </message>
    <message>
        <source>Data-Memory</source>
        <translation>数据-存储</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>M1</source>
        <translation>M1</translation>
    </message>
    <message>
        <source>M2</source>
        <translation>M2</translation>
    </message>
    <message>
        <source>M3</source>
        <translation>M3</translation>
    </message>
    <message>
        <source>M4</source>
        <translation>M4</translation>
    </message>
    <message>
        <source>M5</source>
        <translation>M5</translation>
    </message>
    <message>
        <source>All Off</source>
        <translation>全部关</translation>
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
        <translation>单限值线</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>多段限值</translation>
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
        <translation>限值</translation>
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
        <source>Return</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>DTF</source>
        <translation>DTF</translation>
    </message>
    <message>
        <source>VSWR</source>
        <translation>VSWR</translation>
    </message>
    <message>
        <source>FRL</source>
        <translation>FRL</translation>
    </message>
    <message>
        <source>FSWR</source>
        <translation>FSWR</translation>
    </message>
    <message>
        <source>CRL</source>
        <translation>CRL</translation>
    </message>
</context>
</TS>
