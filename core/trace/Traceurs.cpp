#include "core/trace/Traceurs.h"

#include "core/object/ObjetInterfacable.h"

#include "compat/rtl/SysUtils.h"
#include "compat/win/Processus.h"
#include "compat/win/Registre.h"
#include "compat/win/Temps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString CRLF = QStringLiteral("\r\n");

// The default tracer, freed at the end of the program.
class TTraceurParDefaut : public TClasseFinalisable
{
public:
    static TCustomTraceur*& Traceur()
    {
        static TCustomTraceur* traceur = nullptr;
        return traceur;
    }
    static void Finaliser() { FreeAndNil(Traceur()); }
};

// The named traces, in creation order; they are not owned, except that the
// end of the program frees those still there.
class TListeTracesSimples : public TClasseFinalisable
{
public:
    static QList<TTraceSimple*>*& Liste()
    {
        static QList<TTraceSimple*>* liste = nullptr;
        return liste;
    }
    static QList<TTraceSimple*>& Obtenir()
    {
        if (!Liste()) {
            Liste() = new QList<TTraceSimple*>;
            TClasseFinalisable::Enregistrer<TListeTracesSimples>();
        }
        return *Liste();
    }
    static void Finaliser()
    {
        if (!Liste())
            return;
        // Each destructor takes its trace out of the list.
        while (!Liste()->isEmpty())
            Liberer(Liste()->first());
        delete Liste();
        Liste() = nullptr;
    }
};

TStream* OuvrirFluxTrace(const QString& nomFichier)
{
    if (nomFichier.isEmpty())
        return new TMemoryStream;
    try {
        if (QFileInfo::exists(nomFichier)) {
            auto* flux = new TFileStream(nomFichier, fmOpenWrite | fmShareDenyWrite);
            flux->Seek(0, TSeekOrigin::soEnd);
            return flux;
        }
        return new TFileStream(nomFichier, fmCreate | fmShareDenyWrite);
    } catch (const Exception&) {
        return new TMemoryStream;
    }
}

} // namespace

// ---------------------------------------------------------------------------
// TCustomTraceur

TCustomTraceur::TCustomTraceur(const QString& ANomFichier) : FStream(OuvrirFluxTrace(ANomFichier))
{
}

TCustomTraceur::~TCustomTraceur()
{
    Liberer(FStream);
}

TCustomTraceur* TCustomTraceur::TraceurParDefaut(const Ref<IDossierSpecial>& ADossierSpecial)
{
    TCustomTraceur*& traceur = TTraceurParDefaut::Traceur();
    if (!traceur) {
        const QString nom = ADossierSpecial
                              ? ADossierSpecial->DossierApplication() + QStringLiteral("TraceurParDefaut.log")
                              : ChangeFileExt(NomFichierProgramme(), QStringLiteral(".log"));
        traceur = Nouveau<TCustomTraceur>(nom);
        TClasseFinalisable::Enregistrer<TTraceurParDefaut>();
    }
    return traceur;
}

void TCustomTraceur::Effacer()
{
    FStream->SetSize(0);
    FStream->SetPosition(0);
}

void TCustomTraceur::SetIndentation(Integer AValeur)
{
    FIndentation = qMax(AValeur, 0);
}

void TCustomTraceur::SetTailleIndent(Integer AValeur)
{
    FTailleIndent = qBound(1, AValeur, 8);
}

QString TCustomTraceur::TracerChaine(const QString& AChaine)
{
    if (!FActif || AChaine.isEmpty())
        return {};
    ++FLigneCourante;
    QString resultat;
    if (FAvecNumerosDeLigne)
        resultat += Format(u"[ %5d ] ", {FLigneCourante});
    if (FAvecDateEtHeure)
        resultat += FormatDateTime(QStringLiteral("dd/mm/yy hh:nn:ss"), Maintenant()) + QStringLiteral(" | ");
    if (FIndentation != 0) {
        const QString marge(FIndentation * FTailleIndent, u' ');
        QString texte = AChaine;
        texte.replace(CRLF, CRLF + marge);
        resultat += marge + texte + CRLF;
    } else {
        resultat += AChaine + CRLF;
    }

    QByteArray octets = resultat.toUtf8();
    if (FStream->Position() == 0)
        octets.prepend("\xEF\xBB\xBF");
    FStream->WriteBuffer(octets.constData(), octets.size());

    if (FOnTraceChangeEvent)
        FOnTraceChangeEvent(this, resultat);
    return resultat;
}

QString TCustomTraceur::TracerChaine(const QString& AChaine, std::initializer_list<TVarRec> Args)
{
    QString texte;
    try {
        texte = Format(AChaine, Args);
    } catch (const EConvertError&) {
        return {};
    }
    return TracerChaine(texte);
}

QString TCustomTraceur::TracerDebutParagraphe(const QString&, const QString& ANomParagraphe)
{
    return TracerChaine(ANomParagraphe);
}

QString TCustomTraceur::TracerFinParagraphe(const QString&)
{
    return {};
}

QString TCustomTraceur::TracerAttribut(const QString& ANomAttribut, const QString& AValeur)
{
    return TracerChaine(ANomAttribut + QStringLiteral(" = ") + AValeur);
}

// ---------------------------------------------------------------------------
// TTraceurTexte

QString TTraceurTexte::TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe)
{
    const QString resultat = inherited::TracerDebutParagraphe(ATypeParagraphe, ANomParagraphe);
    SetIndentation(Indentation() + 1);
    return resultat;
}

QString TTraceurTexte::TracerFinParagraphe(const QString& ATypeParagraphe)
{
    SetIndentation(Indentation() - 1);
    return inherited::TracerFinParagraphe(ATypeParagraphe);
}

// ---------------------------------------------------------------------------
// TTraceSimple

TTraceSimple::TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee, Integer aNbNiveaux,
                           bool aTracesDeControle)
    : FNomTrace(aNomTrace),
      FNomFichierTrace(aNomFichier),
      FNbNiveaux(aNbNiveaux),
      FTraceDatee(aTraceDatee),
      FTracesControle(aTracesDeControle)
{
    TListeTracesSimples::Obtenir().append(this);
}

TTraceSimple::~TTraceSimple()
{
    Desactiver();
    if (QList<TTraceSimple*>* liste = TListeTracesSimples::Liste())
        liste->removeOne(this);
}

QList<TTraceSimple*> TTraceSimple::Traces()
{
    if (QList<TTraceSimple*>* liste = TListeTracesSimples::Liste())
        return *liste;
    return {};
}

void TTraceSimple::EcrireLigne(const QString& aTexte) noexcept
{
    try {
        const QFileInfo info(FNomFichierTrace);
        if (!info.exists() && !QDir().mkpath(info.absolutePath()))
            return;
        QString ligne;
        if (FTraceDatee)
            ligne = FormatDateTime(QStringLiteral("dd/mm/yyyy hh:nn:ss:zzz"), Maintenant()) + QStringLiteral(" : ");
        ligne += QString(FNiveauIndentation, u' ') + aTexte + CRLF;
        // One write at the end of the file: two writers never mix inside a line.
        QFile fichier(FNomFichierTrace);
        if (!fichier.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered))
            return;
        fichier.write(ligne.toUtf8());
    } catch (...) {
        // The line is lost; a trace never disturbs the code it observes.
    }
}

void TTraceSimple::Effacer()
{
    QFile::remove(FNomFichierTrace);
}

void TTraceSimple::Activer(Integer aNiveau)
{
    if (aNiveau == FNiveauActivation)
        return;
    FNiveauActivation = aNiveau;
    if (!FTracesControle)
        return;
    if (aNiveau <= 0) {
        EcrireLigne(RS_Traceurs::STraceDesactivee.Texte());
        return;
    }
    try {
        EcrireLigne(Format(RS_Traceurs::STraceActivee.Texte(), {aNiveau}));
    } catch (...) {
        // A translation whose format does not fit loses the control line.
    }
}

void TTraceSimple::ActiverSelonRegistre()
{
    Activer(NiveauTraceRegistre(FNomTrace));
}

void TTraceSimple::Desactiver()
{
    if (FNiveauActivation == 0)
        return;
    TracerSi(RS_Traceurs::STraceDesactivee.Texte(), FTracesControle, 1);
    FNiveauActivation = 0;
}

void TTraceSimple::Indenter()
{
    FNiveauIndentation += 2;
}

void TTraceSimple::Desindenter()
{
    if (FNiveauIndentation > 1)
        FNiveauIndentation -= 2;
}

void TTraceSimple::Tracer(const QString& aTrace, Integer aNiveau)
{
    if (FNiveauActivation >= aNiveau)
        EcrireLigne(aTrace);
}

void TTraceSimple::FormatterEtTracer(const QString& aFormatTrace, std::initializer_list<TVarRec> aArgs,
                                     Integer aNiveau)
{
    if (FNiveauActivation < aNiveau)
        return;
    QString texte;
    try {
        texte = Format(aFormatTrace, aArgs);
    } catch (...) {
        return;
    }
    EcrireLigne(texte);
}

void TTraceSimple::TracerSi(const QString& aTrace, bool aCond, Integer aNiveau)
{
    if (aCond)
        Tracer(aTrace, aNiveau);
}

void TTraceSimple::Activer(TTraceSimple* aTrace, Integer aNiveau)
{
    if (aTrace)
        aTrace->Activer(aNiveau);
}

void TTraceSimple::Desactiver(TTraceSimple* aTrace)
{
    if (aTrace)
        aTrace->Desactiver();
}

void TTraceSimple::Indenter(TTraceSimple* aTrace)
{
    if (aTrace)
        aTrace->Indenter();
}

void TTraceSimple::Desindenter(TTraceSimple* aTrace)
{
    if (aTrace)
        aTrace->Desindenter();
}

void TTraceSimple::Effacer(TTraceSimple* aTrace)
{
    if (aTrace)
        aTrace->Effacer();
}

void TTraceSimple::Tracer(TTraceSimple* aTrace, const QString& aTexte, Integer aNiveau)
{
    if (aTrace)
        aTrace->Tracer(aTexte, aNiveau);
}

void TTraceSimple::FormatterEtTracer(TTraceSimple* aTrace, const QString& aFormatTrace,
                                     std::initializer_list<TVarRec> aArgs, Integer aNiveau)
{
    if (aTrace)
        aTrace->FormatterEtTracer(aFormatTrace, aArgs, aNiveau);
}

void TTraceSimple::TracerSi(TTraceSimple* aTrace, const QString& aTexte, bool aCond, Integer aNiveau)
{
    if (aTrace)
        aTrace->TracerSi(aTexte, aCond, aNiveau);
}

TTraceSimple* TTraceSimple::Chercher(const QString& aNomTrace)
{
    if (QList<TTraceSimple*>* liste = TListeTracesSimples::Liste())
        for (TTraceSimple* trace : *liste)
            if (trace->FNomTrace == aNomTrace)
                return trace;
    return nullptr;
}

void TTraceSimple::Activer(const QString& aNomTrace, Integer aNiveau)
{
    Activer(Chercher(aNomTrace), aNiveau);
}

void TTraceSimple::Tracer(const QString& aNomTrace, const QString& aTrace, Integer aNiveau)
{
    Tracer(Chercher(aNomTrace), aTrace, aNiveau);
}

void TTraceSimple::FormatterEtTracer(const QString& aNomTrace, const QString& aFormatTrace,
                                     std::initializer_list<TVarRec> aArgs, Integer aNiveau)
{
    FormatterEtTracer(Chercher(aNomTrace), aFormatTrace, aArgs, aNiveau);
}

// ---------------------------------------------------------------------------

Integer NiveauTraceRegistre(const QString& ANomTrace)
{
    try {
        TRegistry registre;
        registre.RootKey = HKEY_LOCAL_MACHINE;
        if (!registre.OpenKeyReadOnly(QStringLiteral("Software\\Calvern Systems\\Traces")))
            return 0;
        if (!registre.ValueExists(ANomTrace))
            return 0;
        return registre.ReadInteger(ANomTrace);
    } catch (...) {
        return 0;
    }
}

void TracerModule(const QString&)
{
}
