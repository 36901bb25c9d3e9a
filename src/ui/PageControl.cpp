#include "ui/PageControl.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionTab>
#include <QStylePainter>
#include <QVBoxLayout>

void TOwnerDrawTabBar::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        const QString text = option.text;
        option.text.clear();
        painter.drawControl(QStyle::CE_TabBarTabShape, option);
        const bool active = i == currentIndex();
        const QPoint offset = TextOffset(active);
        painter.setPen(TextColour(active));
        const QRect r = tabRect(i);
        painter.drawText(
            QRect(r.left() + offset.x(), r.top() + offset.y(), r.width() - offset.x(), r.height()),
            Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }
}

QSize TOwnerDrawTabBar::tabSizeHint(int index) const
{
    const QSize base = QTabBar::tabSizeHint(index);
    const int textWidth = TextWidth(tabText(index));
    return {std::max(base.width(), textWidth + 16), std::max(base.height(), fontMetrics().height() + 10)};
}

int TOwnerDrawTabBar::TextWidth(const QString& text) const
{
    auto it = TextWidths_.constFind(text);
    if (it == TextWidths_.constEnd())
        it = TextWidths_.insert(text, fontMetrics().horizontalAdvance(text));
    return *it;
}

void TOwnerDrawTabBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        TextWidths_.clear();
    QTabBar::changeEvent(event);
}

TPageControl::TPageControl(const QString& name, QWidget* parent) : QTabWidget(parent)
{
    setObjectName(name);
    setTabBar(new TOwnerDrawTabBar(this));
    setDocumentMode(false);
}

QWidget* TPageControl::AddPage(const QString& caption)
{
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(2, 2, 2, 2);
    addTab(page, caption);
    return page;
}
