<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_message_box</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Message Title</source>
        <translation>消息标题</translation>
    </message>
    <message>
        <source>TextLabel</source>
        <translation>文本</translation>
    </message>
    <message>
        <source>CheckBox</source>
        <translation>复选框</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>rvx_num_input</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Input Parameter</source>
        <translation>输入参数</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确认</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
</context>
<context>
    <name>rvx_char_input</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Caps Lock</source>
        <translation>大写锁定</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Enter</source>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>rvx_calibration_process</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
    <message>
        <source>Tip</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Processing...</source>
        <translation>处理中...</translation>
    </message>
</context>
<context>
    <name>rvx_frmpopup</name>
    <message>
        <source>Dialog</source>
        <translation>对话框</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>The settings (%1) and the calibration could not be saved</source>
        <translation>无法保存设置（%1）和校准</translation>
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
        <source>Esc</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Backspace</source>
        <translation>退格</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>清除</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
    </message>
    <message>
        <source>Open calibration...</source>
        <translation>开路校准中...</translation>
    </message>
    <message>
        <source>Short calibration...</source>
        <translation>短路校准中...</translation>
    </message>
    <message>
        <source>Load calibration...</source>
        <translation>负载校准中...</translation>
    </message>
    <message>
        <source>A stored file was not read</source>
        <translation>一个已保存的文件未被读取</translation>
    </message>
    <message>
        <source>%1 stored files were not read</source>
        <translation>%1 个已保存的文件未被读取</translation>
    </message>
    <message>
        <source>The settings could not be saved: %1</source>
        <translation>无法保存设置：%1</translation>
    </message>
    <message>
        <source>The calibration could not be saved</source>
        <translation>无法保存校准数据</translation>
    </message>
    <message>
        <source>The calibration in force and the stored one are kept</source>
        <translation>当前使用的校准和已保存的校准均保持不变</translation>
    </message>
    <message>
        <source>The stored calibration is kept</source>
        <translation>已保存的校准保持不变</translation>
    </message>
    <message>
        <source>The calibration in force is kept; none is stored</source>
        <translation>当前使用的校准保持不变；没有已保存的校准</translation>
    </message>
    <message>
        <source>No calibration is in force or stored</source>
        <translation>没有当前使用的校准，也没有已保存的校准</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the cause, then what is kept</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>At the next start they return to their stored or default values</source>
        <translation>下次启动时恢复为已保存的值或默认值</translation>
    </message>
    <message>
        <source>%1 keeps %2 ... %3 MHz, %4 points</source>
        <translation>%1 保存的是 %2 ... %3 MHz、%4 点</translation>
    </message>
    <message>
        <source>%1 keeps the calibration just made, under no kit</source>
        <translation>%1 保存的是刚完成的校准，未记录校准件</translation>
    </message>
    <message>
        <source>%1 keeps the standards just measured</source>
        <translation>%1 保存的是刚测量的标准件</translation>
    </message>
    <message>
        <source>%1 keeps its defaults</source>
        <translation>%1 保存的是默认值</translation>
    </message>
    <message>
        <source>%1 keeps the values just stored</source>
        <translation>%1 保存的是刚写入的值</translation>
    </message>
    <message>
        <source>the next start cannot read the sweep it comes up at</source>
        <translation>下次启动时无法读取扫描范围</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the stored calibration</source>
        <translation>下次启动时使用该扫描范围和已保存的校准</translation>
    </message>
    <message>
        <source>the next start comes up at that sweep with the calibration off</source>
        <translation>下次启动时使用该扫描范围，校准关闭</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the stored calibration</source>
        <translation>下次启动时使用 %1 ... %2 MHz 和已保存的校准</translation>
    </message>
    <message>
        <source>the next start comes up at %1 ... %2 MHz with the calibration off</source>
        <translation>下次启动时使用 %1 ... %2 MHz，校准关闭</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>the files left changed, then what the next start finds</comment>
        <translation>%1：%2</translation>
    </message>
    <message>
        <source>The calibration in force is kept until the program ends</source>
        <translation>当前使用的校准保持到程序结束</translation>
    </message>
    <message>
        <source>No calibration is in force</source>
        <translation>没有当前使用的校准</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>what is kept, then what the next start finds</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <comment>the files not read, then a state they lost</comment>
        <translation>%1。%2</translation>
    </message>
    <message>
        <source>1 file</source>
        <translation>1 个文件</translation>
    </message>
    <message>
        <source>%1 files</source>
        <translation>%1 个文件</translation>
    </message>
    <message>
        <source>%1 and %2 more</source>
        <translation>%1 及另外 %2 个</translation>
    </message>
</context>
</TS>
