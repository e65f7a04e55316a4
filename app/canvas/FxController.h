#ifndef FXCONTROLLER_H
#define FXCONTROLLER_H

#include <QObject>
#include <QPair>
#include <QSet>
#include <QStringList>
#include <QVariant>

class ControlManage;

// The formulas of one ticket: one per non-empty line of the template's
// ticketFormula text. An arithmetic line ('[Total]=[Sub1]+[Sub2]') computes
// its target from the contents of other objects; an equation ('[A]=[B]')
// copies one object into the other. checkAll() judges the text before it is
// stored; onContentChanged() runs every line once, top to bottom.
//
// The text comes with templates, ticket files and old databases, so it is
// outside input and never runs as written: each reference becomes a
// generated parameter name, the rest of an expression may hold only digits,
// ".", operators, parentheses and white space, and the script engine runs
// under a watchdog.
class FxController : public QObject
{
    Q_OBJECT

public:
    FxController(const QString &folderName, const QString &ticketName, ControlManage *controlManage,
                 QObject *parent = nullptr);

    void load();
    // True only when the row took the text: the update succeeded and reading
    // the row back gives it. The controller then holds what the row holds.
    bool save(const QString &text);
    void setFormulaText(const QString &text);
    bool checkAll();
    bool onContentChanged(const QString &changedId);
    // The lines run once, top to bottom, for values that arrived together (a
    // batch row) as they run when the user types them: an equation copies
    // from the side that arrived (or was just computed) onto the other, and
    // is left alone when both or neither did; an arithmetic line runs when
    // one of its operands arrived or was computed. Each target a line writes
    // counts as arrived for the lines after it.
    bool followArrivedValues(const QSet<QString> &arrivedIds);
    bool isReferenced(const QString &id) const;
    int errorLine() const { return m_errorLine; }
    QString errorString() const { return m_errorString; }
    QStringList objIdList() const;
    QString readFormulaText() const;
    QStringList formulaLines() const { return m_formulaLines; }
    QStringList referencedIds() const { return m_referencedIds; }

    // Evaluates the script, which is to yield a function, and calls that with
    // the arguments in a fresh engine. An evaluation still running after the
    // time limit is aborted: false, and *result is left alone. A script that
    // does not compile or throws gives an invalid value.
    static bool callScript(const QString &script, const QList<double> &arguments, QVariant *result);

private:
    static QString normalizeOperators(const QString &line);
    static bool containsOperator(const QString &line);
    // (target side, expression side), both trimmed.
    static QPair<QString, QString> splitSides(const QString &left, const QString &right);
    static QStringList extractObjIds(const QString &text);
    static bool isNumeric(const QVariant &content);
    // The expression side with every reference replaced by the parameter
    // name of its id (p0, p1, ... in the order of ids).
    static QString scriptBody(const QString &expression, const QStringList &ids);
    static QString decimalNumbers(const QString &arithmetic);
    void setReferencedIds(const QStringList &ids);
    bool checkLength();
    bool checkLine(const QString &line);
    bool checkEquation(const QString &line);
    bool checkArithmetic(const QString &line);
    bool checkCharacters(const QString &expression);
    bool runEquation(const QString &line, const QString &changedId);
    bool runArithmetic(const QString &line);
    // One line of followArrivedValues; adds the id it wrote to the set.
    bool followLine(const QString &line, QSet<QString> &arrivedIds);
    bool fail(const QString &message);

    QString m_folderName;
    QString m_ticketName;
    ControlManage *m_controlManage;
    QStringList m_referencedIds;
    QStringList m_formulaLines;
    int m_errorLine = 0;
    QString m_errorString;
};

#endif // FXCONTROLLER_H
