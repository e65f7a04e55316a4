#ifndef LABELSECTION_H
#define LABELSECTION_H

#include "EditSection.h"

// The section of a label: preset, prefix, display format and custom format,
// edited as on an edit box.
class LabelSection : public EditSection
{
    Q_OBJECT

public:
    explicit LabelSection(const QString &title, QWidget *parent = nullptr);
};

#endif // LABELSECTION_H
