#include "FxController.h"

#include "ControlManage.h"
#include "ControlObjPrototype.h"
#include "DAOFactory.h"
#include "TicketsTemplate.h"
#include "TicketsTemplateFacade.h"

#include <QRegularExpression>
#include <QScriptEngine>
#include <QScriptValue>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// A formula is arithmetic and runs in microseconds; anything still running
// after this long is a runaway script.
const int scriptTimeLimitMs = 500;
// How often the running engine looks at the clock of the watchdog.
const int watchdogTickMs = 20;
// Far beyond the formulas of any ticket; a longer text is refused before any
// of its lines is looked at.
const int maxFormulaTextLength = 10000;

const QRegularExpression &referencePattern()
{
    static const QRegularExpression pattern(QStringLiteral("(\\[[^\\]]*\\])"));
    return pattern;
}

QString withoutBrackets(QString text)
{
    return text.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
}

QString parameterName(int index)
{
    return QStringLiteral("p") + QString::number(index);
}

bool isAllowedInExpression(QChar c)
{
    return (c >= QLatin1Char('0') && c <= QLatin1Char('9')) || c.isSpace() ||
           QStringLiteral(".+-*/()").contains(c);
}

} // namespace

FxController::FxController(const QString &folderName, const QString &ticketName,
                           ControlManage *controlManage, QObject *parent)
    : QObject(parent), m_folderName(folderName), m_ticketName(ticketName),
      m_controlManage(controlManage)
{}

// ---- the stored text ----

void FxController::load()
{
    setFormulaText(readFormulaText());
}

QString FxController::readFormulaText() const
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    return facade->findTemplate(m_folderName, m_ticketName).ticketFormula();
}

bool FxController::save(const QString &text)
{
    std::unique_ptr<TicketsTemplateFacade> facade(createTicketsTemplateFacade());
    TicketsTemplate ticket = facade->findTemplate(m_folderName, m_ticketName);
    // A missing row comes back with empty names; the update must still aim
    // at this ticket and at no other row.
    ticket.setFolderName(m_folderName);
    ticket.setTicketName(m_ticketName);
    ticket.setTicketFormula(text);
    const bool updated = facade->updateTemplateFormula(ticket);
    // An update that matched no row still commits: only the row read back
    // tells whether the text was stored.
    const TicketsTemplate stored = facade->findTemplate(m_folderName, m_ticketName);
    facade.reset();
    load();
    return updated && stored.id() != -1 && stored.ticketFormula() == text;
}

void FxController::setFormulaText(const QString &text)
{
    m_formulaLines = text.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    setReferencedIds(extractObjIds(text));
}

void FxController::setReferencedIds(const QStringList &ids)
{
    m_referencedIds = ids;
}

bool FxController::isReferenced(const QString &id) const
{
    return m_referencedIds.contains(id, Qt::CaseSensitive);
}

QStringList FxController::objIdList() const
{
    return m_controlManage->objIdList();
}

// ---- text helpers ----

QString FxController::normalizeOperators(const QString &line)
{
    QString normalized = line;
    return normalized.replace(QChar(0x00D7), QLatin1Char('*'))
        .replace(QChar(0x00F7), QLatin1Char('/'));
}

bool FxController::containsOperator(const QString &line)
{
    static const QRegularExpression pattern(QStringLiteral("\\+|\\-|\\*|\\/"));
    return line.contains(pattern);
}

QPair<QString, QString> FxController::splitSides(const QString &left, const QString &right)
{
    static const QRegularExpression oneReference(QStringLiteral("\\A\\[[^\\]]*\\]\\z"));
    const QString l = left.trimmed();
    const QString r = right.trimmed();
    if (oneReference.match(l).hasMatch())
        return qMakePair(l, r);
    return qMakePair(r, l);
}

QStringList FxController::extractObjIds(const QString &text)
{
    QStringList ids;
    QRegularExpressionMatchIterator it = referencePattern().globalMatch(text);
    while (it.hasNext())
        ids << withoutBrackets(it.next().captured(1));
    ids.removeDuplicates();
    return ids;
}

bool FxController::isNumeric(const QVariant &content)
{
    static const QRegularExpression number(QStringLiteral("\\A\\-?[0-9]{1,10}(\\.[0-9]*)?\\z"));
    const QString text = content.toString();
    return text.isEmpty() || number.match(text).hasMatch();
}

// The script engine reads "010" as octal 8; a formula means ten.
QString FxController::decimalNumbers(const QString &arithmetic)
{
    static const QRegularExpression leadingZeros(QStringLiteral("(?<![0-9.])0+(?=[0-9])"));
    QString decimal = arithmetic;
    return decimal.remove(leadingZeros);
}

QString FxController::scriptBody(const QString &expression, const QStringList &ids)
{
    QString body;
    int copied = 0;
    QRegularExpressionMatchIterator it = referencePattern().globalMatch(expression);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        body += decimalNumbers(expression.mid(copied, match.capturedStart() - copied));
        body += parameterName(ids.indexOf(withoutBrackets(match.captured(1))));
        copied = match.capturedEnd();
    }
    return body + decimalNumbers(expression.mid(copied));
}

bool FxController::fail(const QString &message)
{
    m_errorString = message;
    return false;
}

// ---- checks ----

bool FxController::checkAll()
{
    m_errorString.clear();
    m_errorLine = 0;
    if (!checkLength())
        return false;
    for (const QString &formula : qAsConst(m_formulaLines)) {
        ++m_errorLine;
        if (!checkLine(normalizeOperators(formula)))
            return false;
    }
    return true;
}

// The error names the line where the text passes the limit.
bool FxController::checkLength()
{
    int length = 0;
    for (const QString &formula : qAsConst(m_formulaLines)) {
        ++m_errorLine;
        length += formula.size() + 1;
        if (length > maxFormulaTextLength + 1)
            return fail(
                tr("The formulas are too long: at most %1 characters.").arg(maxFormulaTextLength));
    }
    m_errorLine = 0;
    return true;
}

bool FxController::checkLine(const QString &line)
{
    return containsOperator(line) ? checkArithmetic(line) : checkEquation(line);
}

bool FxController::checkEquation(const QString &line)
{
    const int equals = line.count(QLatin1Char('='));
    if (equals == 0)
        return fail(tr("Expected '='"));
    if (equals > 1)
        return fail(tr("Unexpected '='"));
    const QStringList parts = line.split(QLatin1Char('='));
    const QString leftId = withoutBrackets(parts.at(0).trimmed());
    const QString rightId = withoutBrackets(parts.at(1).trimmed());
    const QStringList ids = objIdList();
    const bool leftFound = ids.contains(leftId, Qt::CaseSensitive);
    const bool rightFound = ids.contains(rightId, Qt::CaseSensitive);
    if (!leftFound && !rightFound)
        return fail(tr("[%1] and [%2] not found.").arg(leftId, rightId));
    if (!leftFound)
        return fail(tr("[%1] not found.").arg(leftId));
    if (!rightFound)
        return fail(tr("[%1] not found.").arg(rightId));
    return true;
}

bool FxController::checkArithmetic(const QString &line)
{
    const int equals = line.count(QLatin1Char('='));
    if (equals == 0)
        return fail(tr("Expected '='"));
    if (equals > 1)
        return fail(tr("Unexpected '='"));
    const QStringList parts = line.split(QLatin1Char('='));
    const QPair<QString, QString> sides = splitSides(parts.at(0), parts.at(1));
    const QString targetId = withoutBrackets(sides.first);
    if (!m_controlManage->objById(targetId))
        return fail(tr("[%1] not found.").arg(targetId));
    for (const QString &id : extractObjIds(sides.second)) {
        if (!m_controlManage->objById(id))
            return fail(tr("[%1] not found.").arg(id));
    }

    QString expression = sides.second;
    expression.remove(QLatin1Char(' '));
    // Character classes, not alternatives: a run of any length stays within
    // the pattern engine's limits.
    static const QRegularExpression doubleOperator(QStringLiteral("[-+*/]{2,}"));
    static const QRegularExpression twoObjects(QStringLiteral("(\\[[^\\]]*\\]){2,}"));
    static const QRegularExpression numberAndObject(
        QStringLiteral("([0-9]+(\\[[^\\]]*\\])+)|((\\[[^\\]]*\\])+[0-9]+)"));
    static const QRegularExpression leadingOperator(QStringLiteral("^[*/]+"));
    static const QRegularExpression trailingOperator(QStringLiteral("[-+*/]+$"));
    if (expression.contains(doubleOperator))
        return fail(tr("Unexpected operator."));
    if (expression.contains(twoObjects))
        return fail(tr("Expected an operator between two obj."));
    if (expression.contains(numberAndObject))
        return fail(tr("Expected an operator between Number and Obj."));
    for (const QRegularExpression *edge : {&leadingOperator, &trailingOperator}) {
        const QRegularExpressionMatch match = edge->match(expression);
        if (match.hasMatch())
            return fail(tr("Unexpected operator '%1'.").arg(match.captured(0)));
    }
    return checkCharacters(sides.second);
}

// Outside the references only arithmetic may stand; so no stored or imported
// text ever reaches the script engine as code of its own.
bool FxController::checkCharacters(const QString &expression)
{
    QString rest = expression;
    rest.remove(referencePattern());
    for (const QChar c : qAsConst(rest)) {
        if (!isAllowedInExpression(c))
            return fail(tr("Unexpected character '%1'.").arg(c));
    }
    return true;
}

// ---- runs ----

bool FxController::onContentChanged(const QString &changedId)
{
    m_errorString.clear();
    m_errorLine = 0;
    // A stored or imported text the editor would refuse runs no line: each
    // keystroke would otherwise go through all of it.
    if (!checkLength())
        return false;
    for (const QString &formula : qAsConst(m_formulaLines)) {
        ++m_errorLine;
        if (formula.isEmpty())
            continue;
        // Stored and imported lines never passed the editor: each is checked
        // as the editor checks it before it runs.
        const QString line = normalizeOperators(formula);
        if (!checkLine(line))
            return false;
        const bool ok = containsOperator(line) ? runArithmetic(line) : runEquation(line, changedId);
        if (!ok)
            return false;
    }
    return true;
}

bool FxController::followArrivedValues(const QSet<QString> &arrivedIds)
{
    m_errorString.clear();
    m_errorLine = 0;
    if (!checkLength())
        return false;
    QSet<QString> arrived = arrivedIds;
    for (const QString &formula : qAsConst(m_formulaLines)) {
        ++m_errorLine;
        if (formula.isEmpty())
            continue;
        const QString line = normalizeOperators(formula);
        if (!checkLine(line) || !followLine(line, arrived))
            return false;
    }
    return true;
}

bool FxController::followLine(const QString &line, QSet<QString> &arrivedIds)
{
    const QStringList parts = line.split(QLatin1Char('='));
    if (parts.size() != 2)
        return fail(tr("Expected '='"));
    if (containsOperator(line)) {
        const QPair<QString, QString> sides = splitSides(parts.at(0), parts.at(1));
        const QStringList operands = extractObjIds(sides.second);
        if (std::none_of(operands.cbegin(), operands.cend(),
                         [&](const QString &id) { return arrivedIds.contains(id); }))
            return true;
        arrivedIds.insert(withoutBrackets(sides.first));
        return runArithmetic(line);
    }
    const QString leftId = withoutBrackets(parts.at(0).trimmed());
    const QString rightId = withoutBrackets(parts.at(1).trimmed());
    const bool leftArrived = arrivedIds.contains(leftId);
    if (leftArrived == arrivedIds.contains(rightId))
        return true;
    arrivedIds.insert(leftArrived ? rightId : leftId);
    return runEquation(line, leftArrived ? leftId : rightId);
}

bool FxController::runEquation(const QString &line, const QString &changedId)
{
    const QStringList parts = line.split(QLatin1Char('='));
    if (parts.size() != 2)
        return fail(tr("Expected '='"));
    const QString leftId = withoutBrackets(parts.at(0).trimmed());
    const QString rightId = withoutBrackets(parts.at(1).trimmed());
    ControlObjPrototype *left = m_controlManage->objById(leftId);
    ControlObjPrototype *right = m_controlManage->objById(rightId);
    if (!left)
        return fail(tr("[%1] not found!").arg(leftId));
    if (!right)
        return fail(tr("[%1] not found!").arg(rightId));
    ControlObjPrototype *from = changedId == left->controlObjID() ? left : right;
    ControlObjPrototype *to = from == left ? right : left;
    // A blocked receiver starts no new pass: a cycle ends after one.
    const QSignalBlocker blocker(to);
    to->setContentData(from->contentData());
    return true;
}

bool FxController::runArithmetic(const QString &line)
{
    const QStringList parts = line.split(QLatin1Char('='));
    if (parts.size() != 2)
        return fail(tr("Expected '='"));
    const QPair<QString, QString> sides = splitSides(parts.at(0), parts.at(1));
    const QString targetId = withoutBrackets(sides.first);
    ControlObjPrototype *target = m_controlManage->objById(targetId);
    if (!target)
        return fail(tr("[%1] not found.").arg(targetId));
    if (!checkCharacters(sides.second))
        return false;

    // Ids need not be script identifiers ("1号", "new"): each reference
    // becomes a parameter p0, p1, ... in the order of the ids.
    const QStringList ids = extractObjIds(sides.second);
    QStringList parameters;
    QList<double> arguments;
    for (int i = 0; i < ids.size(); ++i) {
        const ControlObjPrototype *operand = m_controlManage->objById(ids.at(i));
        if (!operand)
            return fail(tr("[%1] not found.").arg(ids.at(i)));
        if (!isNumeric(operand->contentData()))
            return fail(tr("[%1]'s content not available for arithmetic.").arg(ids.at(i)));
        parameters << parameterName(i);
        arguments << operand->contentData().toString().toDouble();
    }
    const QString script =
        QStringLiteral("(function( %1 ){ return  %2 ; })")
            .arg(parameters.join(QLatin1Char(',')), scriptBody(sides.second, ids));
    QVariant value;
    if (!callScript(script, arguments, &value))
        return fail(tr("The formula took too long and was stopped."));
    // Division by zero, an overflow or a script without a value: the target
    // keeps what it holds.
    if (value.userType() != QMetaType::Double || !std::isfinite(value.toDouble()))
        return fail(tr("[%1]'s result is not a finite number.").arg(targetId));
    const QSignalBlocker blocker(target);
    target->setContentData(value);
    return true;
}

bool FxController::callScript(const QString &script, const QList<double> &arguments,
                              QVariant *result)
{
    QScriptEngine engine;
    bool aborted = false;
    // The engine lets events through while it runs; the watchdog's timeout
    // is the one that matters there.
    engine.setProcessEventsInterval(watchdogTickMs);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        aborted = true;
        engine.abortEvaluation();
    });
    watchdog.start(scriptTimeLimitMs);

    const QScriptValue function = engine.evaluate(script, QString(), 1);
    QScriptValue value;
    if (!aborted && function.isFunction()) {
        // Called from within an evaluation: only there can the watchdog
        // abort it.
        QScriptValue operands = engine.newArray(uint(arguments.size()));
        for (int i = 0; i < arguments.size(); ++i)
            operands.setProperty(quint32(i), QScriptValue(arguments.at(i)));
        engine.globalObject().setProperty(QStringLiteral("formula"), function);
        engine.globalObject().setProperty(QStringLiteral("operands"), operands);
        value = engine.evaluate(QStringLiteral("formula.apply(undefined, operands)"));
    }
    watchdog.stop();
    if (aborted)
        return false;
    // No function (the script did not compile) or a thrown error: no value.
    if (!function.isFunction() || engine.hasUncaughtException() || value.isError())
        *result = QVariant();
    else if (value.isNumber())
        *result = QVariant(value.toNumber()); // a double, also for whole numbers
    else
        *result = value.toVariant();
    return true;
}
