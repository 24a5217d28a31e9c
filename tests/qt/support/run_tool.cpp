/*
 * Runs a program through QProcess and waits for it to end; the arguments go over as a list, so no
 * shell splits or expands them.
 */
#include "qt/support/run_tool.h"

#include <QProcess>
#include <QStringList>

namespace tabulon {

ToolRun RunTool(const std::string& program, const std::vector<std::string>& args)
{
    QStringList list;
    for (const auto& a : args) list << QString::fromStdString(a);
    QProcess process;
    process.start(QString::fromStdString(program), list);
    ToolRun run;
    run.started = process.waitForStarted(10000);
    if (!run.started) return run;
    process.waitForFinished(60000);
    // A crash leaves no meaningful exit code, so it is reported as -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.output = process.readAllStandardOutput().toStdString();
    return run;
}

} // namespace tabulon
