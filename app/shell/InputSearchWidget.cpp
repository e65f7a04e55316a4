#include "InputSearchWidget.h"

#include "WidgetFactories.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

struct SearchStyle
{
    int editWidth, editHeight, editFont, buttonWidth, buttonHeight, buttonFont;
};

// Sizes in design pixels and font pixel sizes of the three styles.
SearchStyle searchStyle(int style)
{
    switch (style) {
    case 1:
        return {522, 40, 16, 68, 40, 16};
    case 2:
        return {261, 33, 16, 68, 33, 16};
    default:
        return {270, 23, 12, 48, 23, 10};
    }
}

} // namespace

InputSearchWidget::InputSearchWidget(const int &style, const QString &placeholder,
                                     const QString &buttonText, QWidget *parent)
    : QWidget(parent), m_placeholder(placeholder)
{
    const SearchStyle sizes = searchStyle(style);
    m_layout = new QHBoxLayout(this);
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    m_lineEdit =
        createLineEdit(sizes.editWidth, sizes.editHeight, sizes.editFont, placeholder, nullptr);
    m_button =
        createPrimaryButton(sizes.buttonWidth, sizes.buttonHeight, sizes.buttonFont, QString());
    m_button->setText(buttonText);
    m_button->setCursor(Qt::PointingHandCursor);
    // At the smaller scales the designed height is less than the font's
    // line: both grow to it, the button as high as the field it sits in.
    // The button sits over the field's right end, so the text stops short
    // of it, and the field is wide enough for the placeholder beside it.
    growFixedHeightToText(m_lineEdit, placeholder, 6);
    growFixedWidthToText(m_button, buttonText, 4);
    m_button->setFixedHeight(m_lineEdit->minimumHeight());
    m_lineEdit->setTextMargins(0, 0, m_button->minimumWidth(), 0);
    growFixedWidthToText(m_lineEdit, placeholder, m_button->minimumWidth() + 10);

    m_innerLayout = new QHBoxLayout;
    m_innerLayout->addStretch();
    m_innerLayout->addWidget(m_button);
    m_innerLayout->setContentsMargins(0, 0, 0, 0);
    m_innerLayout->setSpacing(0);
    m_lineEdit->setLayout(m_innerLayout);
    m_layout->addWidget(m_lineEdit);

    connect(m_button, &QPushButton::clicked, this, &InputSearchWidget::onClickedSearch);
}

QLineEdit *InputSearchWidget::lineEdit() const
{
    return m_lineEdit;
}

void InputSearchWidget::onClickedSearch(bool)
{
    emit dosSearch(false, m_lineEdit->text().trimmed());
}
