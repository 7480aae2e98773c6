#pragma once
// Journals: named, switchable logs kept as a family of text files in one
// folder (one file per period, the period and naming being the concrete
// class's), with a size budget over the whole family and an administration
// face that lists, locates and deletes the files. Journals with a name are
// found by it in a process-wide registry, so that code can write to a
// journal that may or may not be installed.
//
// Also the exception journal: any code logs an exception or a message
// through JournaliserException / JournaliserMessageException without
// knowing whether an exception journal is registered.

#include "compat/rtl/DateTime.h"
#include "compat/rtl/Format.h"
#include "compat/rtl/TypInfo.h"
#include "compat/rtl/Types.h"
#include "core/object/ObjetInterfacable.h"
#include "core/serialization/Formateur.h"

#include <QList>
#include <QString>

#include <initializer_list>

class TCacheFormateurFichierTexte;

// One file of a journal family.
struct TypeInfosFichier
{
    QString Nom;       // with its extension, without folder
    TDateTime Date;    // last write
    Int64 Taille = 0;  // bytes
};
CV_ENREGISTREMENT(TypeInfosFichier, Nom, Date, Taille)
using TypeInfosFichiers = QList<TypeInfosFichier>;

struct IActivationJournal : virtual IInterface
{
    CV_INTERFACE(IActivationJournal, IInterface, "{214C857C-2E3E-4001-B64D-3859441078DE}")
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AValeur) = 0;
};

struct IAdministrationJournal : virtual IActivationJournal
{
    CV_INTERFACE(IAdministrationJournal, IActivationJournal, "{3D3B7DF5-EEE6-4505-8581-F4B51070238A}")
    virtual QString GetNom() = 0;
    virtual QString GetTypeContenu() = 0;
    virtual TypeInfosFichiers ListerFichiers() = 0;
    virtual QString GetCheminFichier(const QString& ANom) = 0;
    virtual QString GetNomFichierCourant() = 0;
    virtual void SupprimerFichier(const QString& ANom) = 0;
    virtual void SetTailleMaxMo(Integer AValeur) = 0;
    virtual bool GetOptionAdministration() = 0;
};

struct ICustomJournal : virtual IInterface
{
    CV_INTERFACE(ICustomJournal, IInterface, "{8FB86B1A-D94E-4598-9E4F-1F4998BAE4AF}")
    virtual void Journaliser(const QString& ATexte) = 0;
    virtual void JournaliserFormat(const QString& AFormat, std::initializer_list<TVarRec> AArgs) = 0;
    virtual void Indenter() = 0;
    virtual void Desindenter() = 0;
    virtual bool GetActif() = 0;
    virtual void SetActif(bool AValeur) = 0;
};

struct IJournalException : virtual IInterface
{
    CV_INTERFACE(IJournalException, IInterface, "{AA009529-7876-4650-8E30-83E513151E9A}")
    virtual void JournaliserException(const Exception& E, const QString& AContexte) = 0;
    virtual void JournaliserMessage(const QString& AContexte, const QString& ATexte) = 0;
};

// Through the IJournalException registered in the extension dictionary;
// nothing when there is none.
void JournaliserException(const Exception& E, const QString& AContexte);
void JournaliserMessageException(const QString& AContexte, const QString& ATexte);

class TCustomJournal : public TObjetInterfacable, public virtual ICustomJournal, public virtual IAdministrationJournal
{
    CV_CLASSE(TCustomJournal, TObjetInterfacable)
    CV_INTERFACES(TCustomJournal, ICustomJournal, IAdministrationJournal)

    // Orders of ListerFichiers.
    static constexpr Byte cOrdreParNom = 0;
    static constexpr Byte cOrdreParDate = 1;

    // The base file name gives the family's folder and extension. A journal
    // with a name enters the registry, in place of any journal registered
    // under that name before. A budget of 0 (or less) means none.
    TCustomJournal(const QString& ANom, const QString& ANomFichier, Byte AOrdreFichiers, bool AActif,
                   Integer ATailleMaxMo, bool AOptionAdministration, TLiberation ALiberation = TLiberation::ParLeProprietaire);
    // Closes the current file; leaves the registry when the entry of its
    // name is this journal.
    ~TCustomJournal() override;

    // The registered journal of that name (exact), or none.
    static TCustomJournal* ChercherJournal(const QString& ANom);
    // JournaliserFormat on the registered journal; nothing when none.
    static void JournaliserDansJournal(const QString& ANom, const QString& AFormat, std::initializer_list<TVarRec> AArgs);

    // The header line of each new file; none here.
    virtual QString GetEntete() { return QString(); }
    // Builds the line (time stamp, indentation) and writes it with EcrireTexte.
    virtual void EcrireLigne(const QString& ATexte) = 0;

    // ICustomJournal
    // Writes only when active.
    void Journaliser(const QString& ATexte) override;
    // An inactive journal does not even format.
    void JournaliserFormat(const QString& AFormat, std::initializer_list<TVarRec> AArgs) override;
    // Indenter adds two spaces; Desindenter takes two off when there are
    // more than one.
    void Indenter() override;
    void Desindenter() override;
    bool GetActif() override { return FActif; }
    void SetActif(bool AValeur) override;

    // IAdministrationJournal
    QString GetNom() override { return FNom; }
    QString GetTypeContenu() override = 0;
    // The family's files, in ascending order of the file order; an entry
    // equal to another in that order goes in front of it.
    TypeInfosFichiers ListerFichiers() override;
    // The journal folder joined with the name and the family's extension.
    QString GetCheminFichier(const QString& ANom) override;
    // The file that receives lines now: the base file name here.
    QString GetNomFichierCourant() override;
    // Deletes the family's file of that name (without extension), closing
    // it first when it is the current one. A name that would leave the
    // folder deletes nothing. Never raises.
    void SupprimerFichier(const QString& ANom) override;
    void SetTailleMaxMo(Integer AValeur) override { FTailleMaxMo = AValeur; }
    bool GetOptionAdministration() override { return FOptionAdministration; }

    // Deletes the files that do not fit in the budget, newest kept first
    // (the file order tells which are newest). True when one was deleted;
    // never raises.
    bool Purger();
    // The formatter on the current file: its folder is made when missing,
    // and a new file (a new period) is preceded by a purge.
    Ref<IFormatter> GetFormateur();
    // One line in the current file.
    void EcrireTexte(const QString& ATexte);
    QString GetTexteIndentation() const { return QString(FIndentation, u' '); }

    Integer Indentation() const { return FIndentation; }
    Integer TailleMaxMo() const { return FTailleMaxMo; }
    Byte OrdreFichiers() const { return FOrdreFichiers; }
    const QString& NomFichierBase() const { return FNomFichier; }

protected:
    void LibererCache();

    TCacheFormateurFichierTexte* FCache = nullptr;
    QString FNom;
    QString FNomFichier;
    bool FActif = false;
    Integer FTailleMaxMo = 0;
    bool FOptionAdministration = false;
    Integer FIndentation = 0;
    Byte FOrdreFichiers = cOrdreParNom;
};
