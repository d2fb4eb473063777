// SPDX-License-Identifier: GPL-3.0-or-later
// Every text a player can see or hear on a window: titles, labels, buttons, menus and their actions,
// tool-tips, list and table entries and headers, accessible names. Header-only: the widget tests
// include it, the plain-C++ tests never do.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QWidget>
#include <vector>

namespace durak::test {

struct WidgetText {
    QString where;  // the object's class and name
    QString text;
};

inline void AddText(std::vector<WidgetText>& out, const QObject* o, const QString& text) {
    if (!text.trimmed().isEmpty()) out.push_back({QString::fromLatin1(o->metaObject()->className()) + ' ' + o->objectName(), text});
}

inline void AddActionTexts(std::vector<WidgetText>& out, const QAction* a) {
    AddText(out, a, a->text());
    AddText(out, a, a->toolTip());
    AddText(out, a, a->statusTip());
    if (a->menu())
        for (const QAction* sub : a->menu()->actions()) AddActionTexts(out, sub);
}

inline void AddTableTexts(std::vector<WidgetText>& out, const QTableWidget* t) {
    for (int c = 0; c < t->columnCount(); ++c)
        if (const QTableWidgetItem* h = t->horizontalHeaderItem(c)) AddText(out, t, h->text());
    for (int r = 0; r < t->rowCount(); ++r) {
        if (const QTableWidgetItem* h = t->verticalHeaderItem(r)) AddText(out, t, h->text());
        for (int c = 0; c < t->columnCount(); ++c)
            if (const QTableWidgetItem* i = t->item(r, c)) {
                AddText(out, t, i->text());
                AddText(out, t, i->toolTip());
            }
    }
}

// The texts of root and everything below it (hidden children too: a page may be shown later).
inline std::vector<WidgetText> WidgetTexts(const QWidget* root) {
    std::vector<WidgetText> out;
    QList<const QWidget*> widgets{root};
    for (const QWidget* w : root->findChildren<const QWidget*>()) widgets << w;
    for (const QWidget* w : widgets) {
        if (w->isWindow()) AddText(out, w, w->windowTitle());
        AddText(out, w, w->toolTip());
        AddText(out, w, w->accessibleName());
        AddText(out, w, w->accessibleDescription());
        AddText(out, w, w->whatsThis());
        for (const QAction* a : w->actions()) AddActionTexts(out, a);
        if (auto* l = qobject_cast<const QLabel*>(w)) AddText(out, w, l->text());
        if (auto* b = qobject_cast<const QAbstractButton*>(w)) AddText(out, w, b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(w)) AddText(out, w, g->title());
        if (auto* e = qobject_cast<const QLineEdit*>(w)) AddText(out, w, e->placeholderText());
        if (auto* c = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i) AddText(out, w, c->itemText(i));
        if (auto* l = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < l->count(); ++i) AddText(out, w, l->item(i)->text());
        if (auto* t = qobject_cast<const QTableWidget*>(w)) AddTableTexts(out, t);
        if (auto* b = qobject_cast<const QTextBrowser*>(w)) AddText(out, w, b->toPlainText());
    }
    return out;
}

inline bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// The texts that still hold a Cyrillic letter, "class name: text" each, for a readable failure.
inline QStringList CyrillicTexts(const QWidget* root) {
    QStringList found;
    for (const WidgetText& t : WidgetTexts(root))
        if (HasCyrillic(t.text)) found << t.where + QStringLiteral(": ") + t.text;
    return found;
}

}  // namespace durak::test
