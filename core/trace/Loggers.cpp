#include "core/trace/Loggers.h"

#include "core/trace/DebugLogger.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/win/Processus.h"

#include <QHash>

// ---------------------------------------------------------------------------
// Storages

void TStringBuffer::adln()
{
    const QString ligne = fBuffer;
    fBuffer.clear();
    flush(ligne);
}

void TStringBuffer::BeforeDestruction()
{
    if (!fBuffer.isEmpty())
        adln();
    inherited::BeforeDestruction();
}

void TDebugStorage::flush(const QString& aStr)
{
    SortieDebogueur(aStr);
}

void TDebugStorage::ad(const QString& aStr)
{
    qsizetype debut = 0;
    for (qsizetype i = 0; i < aStr.size(); ++i) {
        const QChar c = aStr.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        fBuffer += aStr.mid(debut, i - debut);
        adln();
        if (c == u'\r' && i + 1 < aStr.size() && aStr.at(i + 1) == u'\n')
            ++i;
        debut = i + 1;
    }
    fBuffer += aStr.mid(debut);
}

void TUTF8StreamStorage::clear()
{
    FStream->SetSize(0);
    FStream->SetPosition(0);
}

void TUTF8StreamStorage::ad(const QString& aStr)
{
    if (aStr.isEmpty())
        return;
    const QByteArray octets = aStr.toUtf8();
    FStream->WriteBuffer(octets.constData(), octets.size());
}

void TUTF8StreamStorage::ad_()
{
    FStream->WriteBuffer(" ", 1);
}

void TUTF8StreamStorage::adln()
{
    FStream->WriteBuffer("\r\n", 2);
}

void TDualStorage::clear()
{
    FStorage1->clear();
    FStorage2->clear();
}

void TDualStorage::ad(const QString& aStr)
{
    FStorage1->ad(aStr);
    FStorage2->ad(aStr);
}

void TDualStorage::ad_()
{
    FStorage1->ad_();
    FStorage2->ad_();
}

void TDualStorage::adln()
{
    FStorage1->adln();
    FStorage2->adln();
}

namespace {
TMemoryStream* NouveauFluxMemoire()
{
    return Nouveau<TMemoryStream>();
}
} // namespace

TDbgStorage::TDbgStorage() : TDualStorage(nullptr, nullptr), FMemStream(NouveauFluxMemoire())
{
    FStorage1 = Nouveau<TMemStreamStorage>(FMemStream);
    FStorage2 = Nouveau<TNilStorage>();
}

TDbgStorage::~TDbgStorage()
{
    Liberer(FStorage1);
    Liberer(FStorage2);
    Liberer(FMemStream);
}

void TDbgStorage::adln()
{
    const QString finLigne = FLineEnd;
    FLineEnd.clear();
    FStorage1->ad(finLigne);
    FStorage2->ad(finLigne);
    inherited::adln();
}

// ---------------------------------------------------------------------------
// TLogger

TLogger::~TLogger()
{
    Liberer(FStorage);
}

void TLogger::Clear()
{
    FStorage->clear();
    FPrefixWritten = false;
}

void TLogger::EcrirePrefixes()
{
    if (FPrefixWritten)
        return;
    for (const QString& prefixe : std::as_const(FPrefixes))
        FStorage->ad(prefixe);
    FPrefixWritten = true;
}

TLogger* TLogger::ad(const QString& AStr)
{
    EcrirePrefixes();
    FStorage->ad(AStr);
    return this;
}

TLogger* TLogger::adln()
{
    EcrirePrefixes();
    FStorage->adln();
    FPrefixWritten = false;
    return this;
}

TLogger* TLogger::adln(const QString& AStr)
{
    ad(AStr);
    return adln();
}

TLogger* TLogger::adfln(const QString& FormatString, std::initializer_list<TVarRec> Args)
{
    return adln(Format(FormatString, Args));
}

TLogger* TLogger::PushPrefixe(const QString& APrefixe)
{
    FPrefixes.append(APrefixe);
    return this;
}

TLogger* TLogger::PopPrefixe()
{
    if (!FPrefixes.isEmpty())
        FPrefixes.removeLast();
    return this;
}

// ---------------------------------------------------------------------------
// TDbgIndenter

TDbgIndenter::TBloc TDbgIndenter::push(const QString& ANom)
{
    if (LigneEntamee())
        adln();
    switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
        adln(QStringLiteral("-> ") + ANom);
        break;
    case TypeIndentStyle::indXML:
        adln(u'<' + ANom + u'>');
        break;
    case TypeIndentStyle::indYAML:
        adln(ANom + u':');
        break;
    }
    FBlockNames.append(ANom);
    PushPrefixe(FIndentStr);
    return TBloc(this, FBlockNames.size());
}

void TDbgIndenter::FermerDernierBloc()
{
    const QString nom = FBlockNames.takeLast();
    if (LigneEntamee())
        adln();
    PopPrefixe();
    switch (FIndentStyle) {
    case TypeIndentStyle::indArrow:
        adln(QStringLiteral("<- ") + nom);
        break;
    case TypeIndentStyle::indXML:
        adln(QStringLiteral("</") + nom + u'>');
        break;
    case TypeIndentStyle::indYAML:
        break;
    }
}

void TDbgIndenter::TBloc::Fermer()
{
    if (!FIndenter)
        return;
    while (FIndenter->FBlockNames.size() >= FProfondeur)
        FIndenter->FermerDernierBloc();
    FIndenter = nullptr;
}

TDbgIndenter* TDbgIndenter::log(const QString& AStr)
{
    ad(AStr);
    return this;
}

TDbgIndenter* TDbgIndenter::log_(const QString& AStr)
{
    ad(AStr);
    Storage()->ad_();
    return this;
}

TDbgIndenter* TDbgIndenter::logln(const QString& AStr)
{
    adln(AStr);
    return this;
}

// ---------------------------------------------------------------------------
// The shared null logger

class TSingletonNilLogger : public TClasseFinalisable
{
public:
    static TNilLogger*& Instance()
    {
        static TNilLogger* instance = nullptr;
        return instance;
    }
    static bool& EnFinalisation()
    {
        static bool enFinalisation = false;
        return enFinalisation;
    }
    static void Finaliser()
    {
        EnFinalisation() = true;
        TNilLogger* instance = Instance();
        Instance() = nullptr;
        Liberer(instance);
        EnFinalisation() = false;
    }
};

TNilLogger* TNilLogger::Create()
{
    TNilLogger*& instance = TSingletonNilLogger::Instance();
    if (!instance) {
        instance = Nouveau<TNilLogger>(TJeton{});
        TClasseFinalisable::Enregistrer<TSingletonNilLogger>();
    }
    return instance;
}

void TNilLogger::DetruireInstance()
{
    // Users free the shared logger as they would their own; only the end of
    // the program releases it.
    if (TSingletonNilLogger::EnFinalisation())
        inherited::DetruireInstance();
}

// ---------------------------------------------------------------------------
// Registry

namespace {

struct TEntreeLogger
{
    TLogger* Logger = nullptr;
    bool Proprietaire = false;
};

class TRegistreLoggers : public TClasseFinalisable
{
public:
    static QHash<QString, TEntreeLogger>*& Table()
    {
        static QHash<QString, TEntreeLogger>* table = nullptr;
        return table;
    }
    static QHash<QString, TEntreeLogger>& Obtenir()
    {
        if (!Table()) {
            Table() = new QHash<QString, TEntreeLogger>;
            TClasseFinalisable::Enregistrer<TRegistreLoggers>();
        }
        return *Table();
    }
    static void Finaliser()
    {
        QHash<QString, TEntreeLogger>* table = Table();
        Table() = nullptr;
        if (!table)
            return;
        for (const TEntreeLogger& entree : std::as_const(*table))
            if (entree.Proprietaire)
                Liberer(entree.Logger);
        delete table;
    }
};

} // namespace

TLogger* GetLogger(const QString& ANom)
{
    return TRegistreLoggers::Obtenir().value(ANom).Logger;
}

bool LoggerExiste(const QString& ANom)
{
    return TRegistreLoggers::Obtenir().contains(ANom);
}

void EnregistrerLogger(const QString& ANom, TLogger* ALogger, bool AProprietaire)
{
    if (!ALogger)
        SupprimerLogger(ANom);
    QHash<QString, TEntreeLogger>& table = TRegistreLoggers::Obtenir();
    auto it = table.find(ANom);
    if (it != table.end()) {
        // The same logger given again is kept, not freed under its new entry.
        if (it->Proprietaire && it->Logger != ALogger)
            Liberer(it->Logger);
        *it = {ALogger, AProprietaire};
    } else {
        table.insert(ANom, {ALogger, AProprietaire});
    }
}

void SupprimerLogger(const QString& ANom)
{
    QHash<QString, TEntreeLogger>& table = TRegistreLoggers::Obtenir();
    const auto it = table.find(ANom);
    if (it == table.end())
        return;
    const TEntreeLogger entree = *it;
    table.erase(it);
    if (entree.Proprietaire)
        Liberer(entree.Logger);
}

void InitialiserUnite_Loggers()
{
    TRegistreLoggers::Obtenir();
    if (EstDebogueurPresent())
        EnregistrerLogger(QStringLiteral("debug"), Nouveau<TDebugLogger>(), true);
    TNilLogger::Create();
    DbgLogger::DebugLogger();
}
