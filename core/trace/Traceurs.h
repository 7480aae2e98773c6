#pragma once
// Human-readable diagnostic files.
//
// Stream tracers (TCustomTraceur and descendants) own one open file, or an
// in-memory stream when the file cannot be had, number and indent their
// lines and tell a listener about each one. The process has one default
// tracer, "TraceurParDefaut.log" in the application data folder.
//
// Named traces (TTraceSimple) are levelled files opened, appended to and
// closed for every line, reachable by name through a process-wide list.
// A named trace never raises to its caller: a line it cannot write is lost.
// Their activation level is an administrator's setting (NiveauTraceRegistre).
//
// Time stamps come from Maintenant() (compat/win/Temps.h).

#include "core/trace/ServicesApplication.h"

#include "compat/rtl/Classes.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/ResourceStrings.h"
#include "compat/rtl/System.h"

#include <QList>
#include <QString>

#include <functional>
#include <initializer_list>

namespace RS_Traceurs {
CV_RESOURCESTRING(Traceurs, STraceDesactivee, "Trace désactivée.")
CV_RESOURCESTRING(Traceurs, STraceActivee, "Trace activée (%d).")
CV_RESOURCESTRING(Traceurs, SInitialisationModule, "Initialisation du module ")
CV_RESOURCESTRING(Traceurs, SFinalisationModule, "Finalisation du module ")
} // namespace RS_Traceurs

class TCustomTraceur;

// Called after every line written by a stream tracer, with the text written.
using TTraceChangeEvent = std::function<void(TCustomTraceur* ASender, const QString& AChaine)>;

class TCustomTraceur : public TObject
{
    CV_CLASSE(TCustomTraceur, TObject)

    // With a name, the file is opened at its end (or created); with an
    // empty name, or when the file cannot be opened or created, the lines
    // go to memory.
    explicit TCustomTraceur(const QString& ANomFichier = QString());
    ~TCustomTraceur() override;
    TCustomTraceur(const TCustomTraceur&) = delete;
    TCustomTraceur& operator=(const TCustomTraceur&) = delete;

    // The process-wide default tracer, made at the first call on
    // "TraceurParDefaut.log" in the service's application data folder, or,
    // without a service, on the program's path with the extension ".log".
    // Later calls answer the same tracer whatever their argument; it is
    // freed at the end of the program.
    static TCustomTraceur* TraceurParDefaut(const Ref<IDossierSpecial>& ADossierSpecial);

    // Empties the stream; the next line starts again with the byte-order mark.
    void Effacer();

    // Each answers the text written, empty when nothing was written. A
    // failing write of the file raises the stream's exception.
    virtual QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe);
    virtual QString TracerChaine(const QString& AChaine);
    // A format that cannot be applied to its arguments loses the line.
    virtual QString TracerChaine(const QString& AChaine, std::initializer_list<TVarRec> Args);
    virtual QString TracerFinParagraphe(const QString& ATypeParagraphe);
    virtual QString TracerAttribut(const QString& ANomAttribut, const QString& AValeur);

    bool Actif() const { return FActif; }
    void SetActif(bool AValeur) { FActif = AValeur; }
    Integer Indentation() const { return FIndentation; }
    void SetIndentation(Integer AValeur);
    Integer TailleIndent() const { return FTailleIndent; }
    void SetTailleIndent(Integer AValeur);
    TStream* Stream() const { return FStream; }
    Integer LigneCourante() const { return FLigneCourante; }
    bool AvecNumerosDeLigne() const { return FAvecNumerosDeLigne; }
    void SetAvecNumerosDeLigne(bool AValeur) { FAvecNumerosDeLigne = AValeur; }
    bool AvecDateEtHeure() const { return FAvecDateEtHeure; }
    void SetAvecDateEtHeure(bool AValeur) { FAvecDateEtHeure = AValeur; }
    const TTraceChangeEvent& OnTraceChangeEvent() const { return FOnTraceChangeEvent; }
    void SetOnTraceChangeEvent(TTraceChangeEvent AEvenement) { FOnTraceChangeEvent = std::move(AEvenement); }

private:
    bool FActif = true;
    Integer FIndentation = 0;
    Integer FTailleIndent = 2;
    TStream* FStream = nullptr;
    Integer FLigneCourante = 0;
    bool FAvecNumerosDeLigne = false;
    bool FAvecDateEtHeure = false;
    TTraceChangeEvent FOnTraceChangeEvent;
};

// Paragraphs indent what they hold.
class TTraceurTexte : public TCustomTraceur
{
    CV_CLASSE(TTraceurTexte, TCustomTraceur)

    using TCustomTraceur::TCustomTraceur;

    QString TracerDebutParagraphe(const QString& ATypeParagraphe, const QString& ANomParagraphe) override;
    QString TracerFinParagraphe(const QString& ATypeParagraphe) override;
};

class TTraceSimple : public TObject
{
    CV_CLASSE(TTraceSimple, TObject)

    // Joins the process-wide list; level 0 (off), indentation 0.
    TTraceSimple(const QString& aNomTrace, const QString& aNomFichier, bool aTraceDatee, Integer aNbNiveaux,
                 bool aTracesDeControle);
    // Writes the deactivation line when due and leaves the list.
    ~TTraceSimple() override;
    TTraceSimple(const TTraceSimple&) = delete;
    TTraceSimple& operator=(const TTraceSimple&) = delete;

    // Every operation below does nothing on a null trace (call them through
    // the static forms, which take the trace or its name).
    void Effacer();
    QString GetNomFichier() const { return FNomFichierTrace; }
    const QString& NomTrace() const { return FNomTrace; }
    Integer NbNiveaux() const { return FNbNiveaux; }
    Integer NiveauActivation() const { return FNiveauActivation; }
    Integer NiveauIndentation() const { return FNiveauIndentation; }

    void Activer(Integer aNiveau);
    // The level the administrator set for this trace (NiveauTraceRegistre).
    void ActiverSelonRegistre();
    void Desactiver();
    void Indenter();
    void Desindenter();
    void Tracer(const QString& aTrace, Integer aNiveau);
    void FormatterEtTracer(const QString& aFormatTrace, std::initializer_list<TVarRec> aArgs, Integer aNiveau);
    void TracerSi(const QString& aTrace, bool aCond, Integer aNiveau);

    // Null-safe forms.
    static void Activer(TTraceSimple* aTrace, Integer aNiveau);
    static void Desactiver(TTraceSimple* aTrace);
    static void Indenter(TTraceSimple* aTrace);
    static void Desindenter(TTraceSimple* aTrace);
    static void Effacer(TTraceSimple* aTrace);
    static void Tracer(TTraceSimple* aTrace, const QString& aTexte, Integer aNiveau);
    static void FormatterEtTracer(TTraceSimple* aTrace, const QString& aFormatTrace,
                                  std::initializer_list<TVarRec> aArgs, Integer aNiveau);
    static void TracerSi(TTraceSimple* aTrace, const QString& aTexte, bool aCond, Integer aNiveau);

    // By-name forms: the first trace of the list with exactly that name;
    // nothing when none has it.
    static TTraceSimple* Chercher(const QString& aNomTrace);
    static void Activer(const QString& aNomTrace, Integer aNiveau);
    static void Tracer(const QString& aNomTrace, const QString& aTrace, Integer aNiveau);
    static void FormatterEtTracer(const QString& aNomTrace, const QString& aFormatTrace,
                                  std::initializer_list<TVarRec> aArgs, Integer aNiveau);

    // The traces alive, in creation order.
    static QList<TTraceSimple*> Traces();

private:
    void EcrireLigne(const QString& aTexte) noexcept;

    QString FNomTrace;
    QString FNomFichierTrace;
    Integer FNbNiveaux = 0;
    Integer FNiveauActivation = 0;
    Integer FNiveauIndentation = 0;
    bool FTraceDatee = false;
    bool FTracesControle = false;
};

// The activation level set for a trace: the integer value named after it
// under the machine's "Software\Calvern Systems\Traces" (Registre.h); 0
// when it is absent or unreadable. Never raises.
Integer NiveauTraceRegistre(const QString& ANomTrace);

// Receives "Initialisation du module X." and "Finalisation du module X."
// from each unit; it keeps nothing.
void TracerModule(const QString& ATexte);
