#include "LogUtils.h"
#include "ProjectRecords.h"
#include "SContext.h"

#include <QBuffer>

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Every unknown class in a list is logged; the console would only slow the runs down.
    LogUtilsSingleton::getLoggerInstance()->setAttribute(LogUtilsSingleton::ConsoleOutput, false);
    return 0;
}

// A project record, with nested records and both kinds of lists, read from the bytes; then
// the root read as whatever registered class it names.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes = QByteArray(reinterpret_cast<const char*>(data), int(size));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ProjectData project;
    SContext ctx(SContext::ReadMode);
    if (ctx.fromToDevice(&buffer))
        project.Serializable::sync(&ctx);
    delete Serializable::newInstanceFromString(QString::fromUtf8(bytes));
    return 0;
}
