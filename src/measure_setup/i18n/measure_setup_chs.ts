<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_measure_signal_style</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Signal List</source>
        <translation>信号列表</translation>
    </message>
    <message>
        <source>Signal Standard</source>
        <translation>信号制式</translation>
    </message>
    <message>
        <source>Start Frequency[MHz]</source>
        <translation>起始频率[MHz]</translation>
    </message>
    <message>
        <source>Stop Frequency[MHz]</source>
        <translation>终止频率[MHz]</translation>
    </message>
    <message>
        <source>Signal standard %1 cannot be used</source>
        <translation>信号制式%1无法使用</translation>
    </message>
</context>
<context>
    <name>rvx_measure_cable_style</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cable List</source>
        <translation>电缆列表</translation>
    </message>
    <message>
        <source>Cable Name</source>
        <translation>电缆名称</translation>
    </message>
    <message>
        <source>Prop Vel</source>
        <translation>传播速度</translation>
    </message>
    <message>
        <source>Frequency 1</source>
        <translation>频率1</translation>
    </message>
    <message>
        <source>CL 1</source>
        <translation>损耗1</translation>
    </message>
    <message>
        <source>Frequency 2</source>
        <translation>频率2</translation>
    </message>
    <message>
        <source>CL 2</source>
        <translation>损耗2</translation>
    </message>
    <message>
        <source>Cable %1 cannot be used</source>
        <translation>电缆%1无法使用</translation>
    </message>
</context>
<context>
    <name>rvx_measure_frequency_set</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Freq Parameter</source>
        <translation>频率参数</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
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
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Signal Standard:</source>
        <translation>信号制式:</translation>
    </message>
</context>
<context>
    <name>rvx_measure_distance_set</name>
    <message>
        <source>dB/m</source>
        <translation>dB/米</translation>
    </message>
    <message>
        <source>dB/ft</source>
        <translation>dB/英尺</translation>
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
        <source>Dmax:</source>
        <translation>最大距离:</translation>
    </message>
    <message>
        <source>Start Freq:</source>
        <translation>起始频率:</translation>
    </message>
    <message>
        <source>MinΔF:</source>
        <translation>最小ΔF:</translation>
    </message>
    <message>
        <source>Stop Freq:</source>
        <translation>终止频率:</translation>
    </message>
    <message>
        <source>ΔD:</source>
        <translation>距离分辨率:</translation>
    </message>
    <message>
        <source>Cable Type:</source>
        <translation>电缆类型:</translation>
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
        <source>Cable Cal</source>
        <translation>电缆校准</translation>
    </message>
    <message>
        <source>Data Points</source>
        <translation>数据点数</translation>
    </message>
    <message>
        <source>Window Function</source>
        <translation>窗函数</translation>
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
    <message>
        <source>Units</source>
        <translation>单位</translation>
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
        <source>MHz</source>
        <translation>MHz</translation>
    </message>
    <message>
        <source>Maximum distance below 1: narrow the frequency span or raise the velocity.</source>
        <translation>最大距离小于1: 请缩小频率范围或提高传播速度。</translation>
    </message>
</context>
<context>
    <name>rvx_measure_cable_cal</name>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
    <message>
        <source>Cable Calibration</source>
        <translation>电缆校准</translation>
    </message>
    <message>
        <source>Cable Length:</source>
        <translation>电缆长度:</translation>
    </message>
    <message>
        <source>please connect OPEN load to calibrate</source>
        <translation>请连接开路负载进行校准</translation>
    </message>
    <message>
        <source>Under Cable Calibration...</source>
        <translation>电缆校准中...</translation>
    </message>
    <message>
        <source>Cable calibration failed</source>
        <translation>电缆校准失败</translation>
    </message>
    <message>
        <source>The velocity and loss in force are kept.</source>
        <translation>保留当前的传播速度和损耗。</translation>
    </message>
    <message>
        <source>The open end of a %1 cable may lie up to %2 away; the sweep in force, %3 ... %4 MHz with %5 points, reaches %6.</source>
        <translation>%1电缆的开路端可能远至%2；当前扫描%3 ... %4 MHz（%5点）只能到达%6。</translation>
    </message>
    <message>
        <source>Narrow the span to %1 MHz or less.</source>
        <translation>请将频扫宽缩小到%1 MHz或以下。</translation>
    </message>
    <message>
        <source>Narrow the span to %1 MHz or less, or take %2 points.</source>
        <translation>请将频扫宽缩小到%1 MHz或以下，或选用%2点。</translation>
    </message>
    <message>
        <source>The sweep in force, %1 ... %2 MHz, is too narrow to tell the open end of a %3 cable from its near end: widen the span to %4 MHz or more.</source>
        <translation>当前扫描%1 ... %2 MHz太窄，无法区分%3电缆的开路端与近端：请将频扫宽增大到%4 MHz或以上。</translation>
    </message>
    <message>
        <source>The sweep is not calibrated: calibrate first.</source>
        <translation>扫描未校准：请先进行校准。</translation>
    </message>
    <message>
        <source>No open end between %1 and %2, where a %3 cable shows it (velocity 1 to 0.5): check that its far end is open and its length.</source>
        <translation>在%1至%2之间（%3电缆的开路端在传播速度1至0.5时出现的位置）未找到开路端：请检查远端是否开路以及电缆长度。</translation>
    </message>
    <message>
        <source>The sweep did not come back.</source>
        <translation>扫描未返回。</translation>
    </message>
    <message>
        <source>Measured loss %1 dB/m is outside 0 to %2 dB/m, the range of a coaxial cable up to %3 MHz. The velocity and loss in force are kept.</source>
        <translation>测得的损耗%1 dB/m超出同轴电缆在%3 MHz以下的范围0至%2 dB/m。保留当前的传播速度和损耗。</translation>
    </message>
</context>
<context>
    <name>rvx_param_list_dialog</name>
    <message>
        <source>The list is empty</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>The list file holds no row that can be read.</source>
        <translation>列表文件中没有可读取的行。</translation>
    </message>
    <message>
        <source>Use the built-in list?</source>
        <translation>使用内置列表？</translation>
    </message>
    <message>
        <source>The built-in list is stored in the list file&apos;s place.</source>
        <translation>内置列表已存入列表文件的位置。</translation>
    </message>
    <message>
        <source>The file&apos;s own lines are kept after it.</source>
        <translation>文件原有的行保留在其后。</translation>
    </message>
    <message>
        <source>The built-in list is shown, but could not be stored in the file&apos;s place.</source>
        <translation>已显示内置列表，但未能存入该文件的位置。</translation>
    </message>
    <message>
        <source>%1 %2 out of range %3..%4</source>
        <translation>%1 %2 超出范围 %3..%4</translation>
    </message>
    <message>
        <source>No row is chosen</source>
        <translation>未选择任何行</translation>
    </message>
    <message>
        <source>Touch a row to choose it; %1 keeps what is in force.</source>
        <translation>请触摸一行以选择；%1则保持当前设置。</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Change the sweep to %1?</source>
        <translation>将扫描改为 %1 吗？</translation>
    </message>
    <message>
        <source>%1 - %2 MHz, %3 points</source>
        <translation>%1 - %2 MHz，%3 个点</translation>
    </message>
    <message>
        <source>The calibration in force goes off</source>
        <translation>当前使用的校准将关闭</translation>
    </message>
    <message>
        <source>Change the kit to %1?</source>
        <translation>将校准件改为 %1 吗？</translation>
    </message>
    <message>
        <source>Change the sweep to %1 and the kit to %2?</source>
        <translation>将扫描改为 %1，并将校准件改为 %2 吗？</translation>
    </message>
    <message>
        <source>The RaroDur kit files were not written together</source>
        <translation>RaroDur 校准件文件不是一起写入的</translation>
    </message>
    <message>
        <source>Its calibration cannot be had from them. %1; run the Ecal again</source>
        <translation>无法从中得到其校准。%1；请重新运行电子校准</translation>
    </message>
    <message>
        <source>The calibration in force is kept for its sweep alone</source>
        <translation>当前校准仅对其扫描范围保留</translation>
    </message>
    <message>
        <source>Cal.Off</source>
        <translation>未校准</translation>
    </message>
    <message>
        <source>The sweep in force is kept</source>
        <translation>当前扫描范围保持不变</translation>
    </message>
    <message>
        <source>RaroDur calibration failed</source>
        <translation>RaroDur 校准失败</translation>
    </message>
    <message>
        <source>%1. The sweep in force is kept; choose another kit in Calibration Parameter</source>
        <translation>%1。当前扫描范围保持不变；请在校准参数中选择其他校准件</translation>
    </message>
    <message>
        <source>The RaroDur kit reaches %1 ... %2 MHz</source>
        <translation>RaroDur 校准件覆盖 %1 ... %2 MHz</translation>
    </message>
    <message>
        <source>The sweep %1 ... %2 MHz is narrowed to %3 ... %4 MHz</source>
        <translation>扫描范围 %1 ... %2 MHz 已缩小为 %3 ... %4 MHz</translation>
    </message>
    <message>
        <source>The RaroDur kit reaches %1 ... %2 MHz only</source>
        <translation>RaroDur 校准件仅覆盖 %1 ... %2 MHz</translation>
    </message>
    <message>
        <source>The sweep in force is kept. Choose a sweep within that range, or another kit in Calibration Parameter</source>
        <translation>当前扫描范围保持不变。请选择该范围内的扫描范围，或在校准参数中选择其他校准件</translation>
    </message>
    <message>
        <source>The sweep, the kit and the calibration in force are kept</source>
        <translation>当前扫描范围、校准件和校准均保持不变</translation>
    </message>
    <message>
        <source>The sweep and the kit in force are kept</source>
        <translation>当前扫描范围和校准件保持不变</translation>
    </message>
    <message>
        <source>The sweep, the kit and the calibration in force are kept until the program ends</source>
        <translation>当前扫描范围、校准件和校准保持到程序结束</translation>
    </message>
    <message>
        <source>The sweep and the kit in force are kept until the program ends</source>
        <translation>当前扫描范围和校准件保持到程序结束</translation>
    </message>
    <message>
        <source>The built-in list is shown; the file is kept as it is</source>
        <translation>显示内置列表；文件保持原样</translation>
    </message>
    <message>
        <source>The built-in list is shown and stored in its place</source>
        <translation>显示内置列表并以其替换该文件</translation>
    </message>
    <message>
        <source>The built-in list is shown, but could not be stored in its place</source>
        <translation>显示内置列表，但未能存入其位置</translation>
    </message>
    <message>
        <source>The RaroDur calibration of the new sweep could not be saved</source>
        <translation>无法保存新扫描范围的 RaroDur 校准</translation>
    </message>
    <message>
        <source>RaroDur</source>
        <comment>calibration kit</comment>
        <translation>RaroDur</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>calibration kit</comment>
        <translation>默认</translation>
    </message>
    <message>
        <source>User Define (%1 / %2)</source>
        <comment>calibration kit, open and short phase</comment>
        <translation>用户定义 (%1 / %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a calibration's sweep, then its kit</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>Replace the calibration in force and the kit?</source>
        <translation>替换当前使用的校准和校准件吗？</translation>
    </message>
    <message>
        <source>Replace the calibration in force?</source>
        <translation>替换当前使用的校准吗？</translation>
    </message>
    <message>
        <source>Replace the stored calibration and the kit?</source>
        <translation>替换已保存的校准和校准件吗？</translation>
    </message>
    <message>
        <source>Replace the stored calibration?</source>
        <translation>替换已保存的校准吗？</translation>
    </message>
    <message>
        <source>The stored calibration is replaced too</source>
        <translation>已保存的校准也将被替换</translation>
    </message>
    <message>
        <source>The stored calibration is replaced: it does not come back</source>
        <translation>已保存的校准将被替换，且不会恢复</translation>
    </message>
    <message>
        <source>The calibration stored for %1 is replaced: it does not come back</source>
        <translation>为 %1 保存的校准将被替换，且不会恢复</translation>
    </message>
</context>
</TS>
