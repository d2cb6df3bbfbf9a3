#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>
#include <functional>

// A language for the length of a scope: installed in the application when made, removed when destroyed.
// The function answers a lookup key with its text, or a null QString when the language has none.
class ScopedTranslator : public QTranslator
{
  public:
    using Texts = std::function<QString(const QString &key)>;

    explicit ScopedTranslator(Texts texts) : m_texts(std::move(texts))
    {
        QCoreApplication::installTranslator(this);
    }
    ~ScopedTranslator() override { QCoreApplication::removeTranslator(this); }

    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        return sourceText ? m_texts(QString::fromUtf8(sourceText)) : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    Texts m_texts;
};
