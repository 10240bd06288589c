<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_spectrum</name>
    <message>
        <source>All On</source>
        <translation>全开</translation>
    </message>
</context>
</TS>
