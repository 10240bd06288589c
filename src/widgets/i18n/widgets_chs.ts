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
    <message>
        <source>%1 next row, %2 row before</source>
        <translation>%1 下一行，%2 上一行</translation>
    </message>
    <message>
        <source>%1 scrolls down, %2 up</source>
        <translation>%1 向下滚动，%2 向上滚动</translation>
    </message>
    <message>
        <source>%1 scrolls left, %2 right</source>
        <translation>%1 向左滚动，%2 向右滚动</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between two hints</comment>
        <translation>；</translation>
    </message>
</context>
</TS>
