<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>rvx_dlg_file_filter</name>
    <message>
        <source>File Filter</source>
        <translation>文件过滤</translation>
    </message>
    <message>
        <source>File Type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>DTF-Return Loss Files</source>
        <translation>故障距离回波损耗文件</translation>
    </message>
    <message>
        <source>Calibration Files</source>
        <translation>校准文件</translation>
    </message>
    <message>
        <source>DTF-VSWR Files</source>
        <translation>故障距离驻波比文件</translation>
    </message>
    <message>
        <source>Image Files</source>
        <translation>图像文件</translation>
    </message>
    <message>
        <source>FRQ-Return Loss Files</source>
        <translation>频率回波损耗文件</translation>
    </message>
    <message>
        <source>Power Meter Files</source>
        <translation>功率计数据文件</translation>
    </message>
    <message>
        <source>FRQ-VSWR Files</source>
        <translation>频率驻波比文件</translation>
    </message>
    <message>
        <source>PDF Files</source>
        <translation>PDF 文件</translation>
    </message>
    <message>
        <source>Cable Loss Files</source>
        <translation>电缆损耗文件</translation>
    </message>
    <message>
        <source>DOC Files</source>
        <translation>WORD 文件</translation>
    </message>
    <message>
        <source>All</source>
        <translation>全部</translation>
    </message>
    <message>
        <source>Custom Filter</source>
        <translation>自定义关键词</translation>
    </message>
    <message>
        <source>*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>复位</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_file_manager</name>
    <message>
        <source>File Manager</source>
        <translation>文件管理</translation>
    </message>
    <message>
        <source>Current Filter:All</source>
        <translation>当前过滤：全部</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>ExternalDisk</source>
        <translation>外置存储器</translation>
    </message>
    <message>
        <source>InternalDisk</source>
        <translation>内置存储器</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Delete Selected</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Copy To</source>
        <translation>复制到</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Return</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Unselect All</source>
        <translation>取消全选</translation>
    </message>
    <message>
        <source>Copy to internal disk</source>
        <translation>复制到内置存储器</translation>
    </message>
    <message>
        <source>Copy to external disk</source>
        <translation>复制到外置存储器</translation>
    </message>
    <message>
        <source>Shown: external disk</source>
        <translation>当前显示：外置存储器</translation>
    </message>
    <message>
        <source>Shown: internal disk</source>
        <translation>当前显示：内置存储器</translation>
    </message>
    <message>
        <source>Filter:All</source>
        <translation>过滤：全部</translation>
    </message>
    <message>
        <source>Filter:Calibration</source>
        <translation>过滤：校准文件</translation>
    </message>
    <message>
        <source>Filter:Image Files</source>
        <translation>过滤：图像文件</translation>
    </message>
    <message>
        <source>Filter:Power Meter Files</source>
        <translation>过滤：功率计数据文件</translation>
    </message>
    <message>
        <source>Filter:DTF-Return Loss</source>
        <translation>过滤：故障距离回波损耗</translation>
    </message>
    <message>
        <source>Filter:DTF-VSWR</source>
        <translation>过滤：故障距离驻波比</translation>
    </message>
    <message>
        <source>Filter:FRQ-Return Loss</source>
        <translation>过滤：频率回波损耗</translation>
    </message>
    <message>
        <source>Filter:FRQ-VSWR</source>
        <translation>过滤：频率驻波比</translation>
    </message>
    <message>
        <source>Filter:Cable Loss</source>
        <translation>过滤：电缆损耗</translation>
    </message>
    <message>
        <source>Filter:PDF Files</source>
        <translation>过滤：PDF 文件</translation>
    </message>
    <message>
        <source>Filter:WORD Files</source>
        <translation>过滤：WORD 文件</translation>
    </message>
    <message>
        <source>Filter:SpectrumData</source>
        <translation>过滤：频谱数据</translation>
    </message>
    <message>
        <source>Confirm Delete ?</source>
        <translation>确认删除？</translation>
    </message>
    <message>
        <source>File Operation Finished</source>
        <translation>文件操作完成</translation>
    </message>
    <message>
        <source>No File Selected</source>
        <translation>未选择文件</translation>
    </message>
    <message>
        <source>The list is empty</source>
        <translation>列表为空</translation>
    </message>
    <message>
        <source>No data folder takes its type</source>
        <translation>没有数据文件夹接收此类型</translation>
    </message>
    <message>
        <source>No file was copied</source>
        <translation>没有文件被复制</translation>
    </message>
    <message>
        <source>A file could not be copied</source>
        <translation>有一个文件无法复制</translation>
    </message>
    <message>
        <source>%1 files could not be copied</source>
        <translation>有 %1 个文件无法复制</translation>
    </message>
    <message>
        <source>A file could not be deleted</source>
        <translation>有一个文件无法删除</translation>
    </message>
    <message>
        <source>%1 files could not be deleted</source>
        <translation>有 %1 个文件无法删除</translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1；%2</translation>
    </message>
    <message>
        <source>It is a folder, not a file</source>
        <translation>它是一个文件夹，不是文件</translation>
    </message>
    <message>
        <source>The stick was removed</source>
        <translation>U盘已被拔出</translation>
    </message>
    <message>
        <source>The folder is write-protected</source>
        <translation>文件夹有写保护</translation>
    </message>
    <message>
        <source>The file is write-protected</source>
        <translation>文件有写保护</translation>
    </message>
    <message>
        <source>Not copied: %1</source>
        <translation>未复制：%1</translation>
    </message>
    <message>
        <source>Not copied: %1 (%2)</source>
        <translation>未复制：%1（%2）</translation>
    </message>
    <message>
        <source>Copied: %1</source>
        <translation>已复制：%1</translation>
    </message>
    <message>
        <source>Kept: %1</source>
        <translation>保留：%1</translation>
    </message>
    <message>
        <source>Kept: %1 (%2)</source>
        <translation>保留：%1（%2）</translation>
    </message>
    <message>
        <source>No file was deleted</source>
        <translation>没有文件被删除</translation>
    </message>
    <message>
        <source>Deleted: %1</source>
        <translation>已删除：%1</translation>
    </message>
    <message>
        <source>It is no longer there</source>
        <translation>已不存在</translation>
    </message>
    <message>
        <source>It is a link, not a file</source>
        <translation>它是一个链接，不是文件</translation>
    </message>
    <message>
        <source>%1 of %2 files were copied</source>
        <translation>已复制 %2 个文件中的 %1 个</translation>
    </message>
    <message>
        <source>A link of that name is on the disk</source>
        <translation>磁盘上有同名的链接</translation>
    </message>
    <message>
        <source>A folder of that name is on the disk</source>
        <translation>磁盘上有同名的文件夹</translation>
    </message>
    <message>
        <source>A file of that name is already on the disk</source>
        <translation>磁盘上已有同名文件</translation>
    </message>
    <message>
        <source>Nothing copied</source>
        <translation>未复制任何文件</translation>
    </message>
    <message>
        <source>Partly copied</source>
        <translation>部分复制</translation>
    </message>
</context>
<context>
    <name>rvx_dlg_sysset</name>
    <message>
        <source>File Management</source>
        <translation>文件管理</translation>
    </message>
</context>
</TS>
