/*
 * Puts a file operation's report on screen as one message box, choosing a title and lists that the
 * report may have left out.
 */
#include "files/report_box.h"

#include "shell/services/shell_services.h"
#include "widgets/rvx_message_box.h"

void run_report_box(QObject* owner, const file_op_report& told, box_kind kind)
{
    if (told.line1.isEmpty())
        return;
    // Lists win over the second line, which is shown only when there are none.
    const QVector<named_list> lists = told.lists.isEmpty() && !told.line2.isEmpty()
                                          ? QVector<named_list>{unlisted(told.line2)}
                                          : told.lists;
    run_message_box(owner, told.title.isEmpty() ? message_box_title(told.level) : told.title, kind, told.line1,
                    lists, told.separator);
}
