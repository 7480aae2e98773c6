#pragma once
// A small logging kit for tools that report at length while they work. A
// logger writes text with line prefixes through a text storage; storages
// send the text nowhere, to a string, to a UTF-8 stream, to the debugger's
// output or to two storages at once. Named loggers are kept in a
// process-wide registry; when a debugger is attached at start-up, "debug"
// names a logger writing to the debugger's output.

#include "compat/rtl/Classes.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/System.h"

#include <QString>
#include <QStringList>

#include <initializer_list>

class TTextStorage : public TObject
{
    CV_CLASSE(TTextStorage, TObject)

    virtual void clear() = 0;
    virtual void ad(const QString& aStr) = 0;
    // A separating space.
    virtual void ad_() = 0;
    // The end of a line.
    virtual void adln() = 0;
};

class TNilStorage : public TTextStorage
{
    CV_CLASSE(TNilStorage, TTextStorage)

    void clear() override {}
    void ad(const QString&) override {}
    void ad_() override {}
    void adln() override {}
};

class TStringStorage : public TTextStorage
{
    CV_CLASSE(TStringStorage, TTextStorage)

    void clear() override { fBuffer.clear(); }
    void ad(const QString& aStr) override { fBuffer += aStr; }
    void ad_() override { fBuffer += u' '; }
    void adln() override { fBuffer += QStringLiteral("\r\n"); }
    const QString& GetAsString() const { return fBuffer; }

protected:
    QString fBuffer;
};

// Hands each finished line (without its end) to flush; text left in the
// buffer is flushed when the storage is freed.
class TStringBuffer : public TStringStorage
{
    CV_CLASSE(TStringBuffer, TStringStorage)

    virtual void flush(const QString& aStr) = 0;
    void adln() override;
    void BeforeDestruction() override;
};

// One debugger message per line.
class TDebugStorage : public TStringBuffer
{
    CV_CLASSE(TDebugStorage, TStringBuffer)

    void flush(const QString& aStr) override;
    // Every complete line of the text (ended by CR, LF or CR LF) goes out at
    // once; the last part stays in the buffer.
    void ad(const QString& aStr) override;
};

// UTF-8 without byte-order mark, written at the stream's position.
class TUTF8StreamStorage : public TTextStorage
{
    CV_CLASSE(TUTF8StreamStorage, TTextStorage)

    // The stream is not owned.
    explicit TUTF8StreamStorage(TStream* AStream) : FStream(AStream) {}

    void clear() override;
    void ad(const QString& aStr) override;
    void ad_() override;
    void adln() override;

protected:
    TStream* FStream;
};

class TMemStreamStorage : public TUTF8StreamStorage
{
    CV_CLASSE(TMemStreamStorage, TUTF8StreamStorage)

    explicit TMemStreamStorage(TMemoryStream* AStream) : TUTF8StreamStorage(AStream) {}
};

// Every operation goes to the first storage, then the second; neither is owned.
class TDualStorage : public TTextStorage
{
    CV_CLASSE(TDualStorage, TTextStorage)

    TDualStorage(TTextStorage* AStorage1, TTextStorage* AStorage2) : FStorage1(AStorage1), FStorage2(AStorage2) {}

    void clear() override;
    void ad(const QString& aStr) override;
    void ad_() override;
    void adln() override;

protected:
    TTextStorage* FStorage1;
    TTextStorage* FStorage2;
};

// A memory stream and a null storage, both its own; a pending line end
// goes out before each end of line.
class TDbgStorage : public TDualStorage
{
    CV_CLASSE(TDbgStorage, TDualStorage)

    TDbgStorage();
    ~TDbgStorage() override;
    TDbgStorage(const TDbgStorage&) = delete;
    TDbgStorage& operator=(const TDbgStorage&) = delete;

    void adln() override;
    TMemoryStream* MemStream() const { return FMemStream; }

protected:
    TMemoryStream* FMemStream;
    QString FLineEnd;
};

class TLogger : public TObject
{
    CV_CLASSE(TLogger, TObject)

    // The logger owns the storage.
    explicit TLogger(TTextStorage* AStorage) : FStorage(AStorage) {}
    ~TLogger() override;
    TLogger(const TLogger&) = delete;
    TLogger& operator=(const TLogger&) = delete;

    // Empties the storage; the next text starts a new line.
    virtual void Clear();

    // Each answers the logger, so that calls chain. The prefixes go in front
    // of the first text of each line, and in front of an empty line.
    TLogger* ad(const QString& AStr);
    TLogger* adln();
    TLogger* adln(const QString& AStr);
    TLogger* adfln(const QString& FormatString, std::initializer_list<TVarRec> Args);

    // Prefixes are written in push order, with nothing between them.
    TLogger* PushPrefixe(const QString& APrefixe);
    // Nothing on an empty stack.
    TLogger* PopPrefixe();

    TTextStorage* Storage() const { return FStorage; }

protected:
    // Text has been written on the current line.
    bool LigneEntamee() const { return FPrefixWritten; }

private:
    void EcrirePrefixes();

    bool FPrefixWritten = false;
    TTextStorage* FStorage;
    QStringList FPrefixes;
};

// Writes to the debugger's output.
class TDebugLogger : public TLogger
{
    CV_CLASSE(TDebugLogger, TLogger)

    TDebugLogger() : TLogger(Nouveau<TDebugStorage>()) {}
};

// The logger that writes nothing: one shared instance, which freeing leaves alive.
class TNilLogger : public TLogger
{
    CV_CLASSE(TNilLogger, TLogger)

    static TNilLogger* Create();
    void DetruireInstance() override;

private:
    // Only Create makes one.
    struct TJeton
    {
    };

public:
    explicit TNilLogger(TJeton) : TLogger(Nouveau<TNilStorage>()) {}
};

class TBaseDbgLogger : public TLogger
{
    CV_CLASSE(TBaseDbgLogger, TLogger)

    TBaseDbgLogger() : TBaseDbgLogger(Nouveau<TDbgStorage>()) {}
    TDbgStorage* DbgStorage() const { return FDbgStorage; }

private:
    explicit TBaseDbgLogger(TDbgStorage* AStorage) : TLogger(AStorage), FDbgStorage(AStorage) {}

    TDbgStorage* FDbgStorage;
};

// A logger that shows nesting: each block opened by push writes an opening
// line and indents what follows by FIndentStr until it is closed.
//   indArrow: "-> name" ... "<- name"
//   indXML:   "<name>" ... "</name>"
//   indYAML:  "name:" ... (no closing line)
class TDbgIndenter : public TBaseDbgLogger
{
    CV_CLASSE(TDbgIndenter, TBaseDbgLogger)

    enum class TypeIndentStyle : quint8 { indArrow, indXML, indYAML };

    // An open block, closed when the object goes or by Fermer. Closing a
    // block closes the blocks opened inside it that are still open. Blocks
    // must be closed before their logger is freed.
    class TBloc
    {
    public:
        TBloc(TBloc&& AAutre) noexcept : FIndenter(AAutre.FIndenter), FProfondeur(AAutre.FProfondeur) { AAutre.FIndenter = nullptr; }
        TBloc(const TBloc&) = delete;
        TBloc& operator=(const TBloc&) = delete;
        TBloc& operator=(TBloc&&) = delete;
        ~TBloc() { Fermer(); }

        void Fermer();

    private:
        friend class TDbgIndenter;
        TBloc(TDbgIndenter* AIndenter, qsizetype AProfondeur) : FIndenter(AIndenter), FProfondeur(AProfondeur) {}

        TDbgIndenter* FIndenter;
        qsizetype FProfondeur;
    };

    TDbgIndenter() = default;

    // Opens a block on a line of its own.
    [[nodiscard]] TBloc push(const QString& ANom);
    // The text, on the current line.
    TDbgIndenter* log(const QString& AStr);
    // The text and a separating space.
    TDbgIndenter* log_(const QString& AStr);
    // The text, then the end of the line.
    TDbgIndenter* logln(const QString& AStr);

    void IndentArrow() { FIndentStyle = TypeIndentStyle::indArrow; }
    void IndentXML() { FIndentStyle = TypeIndentStyle::indXML; }
    void IndentYAML() { FIndentStyle = TypeIndentStyle::indYAML; }
    TypeIndentStyle IndentStyle() const { return FIndentStyle; }
    // Open blocks.
    qsizetype Profondeur() const { return FBlockNames.size(); }

private:
    void FermerDernierBloc();

    QString FIndentStr = QStringLiteral("  ");
    QStringList FBlockNames;
    TypeIndentStyle FIndentStyle = TypeIndentStyle::indArrow;
};

// The registry of named loggers; names are exact.
TLogger* GetLogger(const QString& ANom);
bool LoggerExiste(const QString& ANom);
// An owned logger is freed when its name is given another logger or removed.
// Registering none unregisters the name and then keeps it, with no logger.
void EnregistrerLogger(const QString& ANom, TLogger* ALogger, bool AProprietaire);
void SupprimerLogger(const QString& ANom);

// At start-up: the registry, with "debug" when a debugger is attached, the
// shared null logger and the process-wide YAML logger (DebugLogger.h).
void InitialiserUnite_Loggers();
