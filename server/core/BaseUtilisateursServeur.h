#pragma once
// The user base the server serves: read from its ".profils" file in the
// data folder, or made at first start, then saved, with this server's
// data-server article and its demonstration users: the supervisor "SPR",
// the guest "INV" and two teachers, the groups "Administration",
// "Modification" and "Consultation", and the assignments of the guest and
// the teachers on this server. The passwords come from the caller (a
// setting, or drawn for the run): none is written in the program. Clients receive it
// without any password: users' passwords, their certificate-download
// passwords and the Office 365 accounts' passwords go out never assigned.

#include "server/login/ServiceLoginServeur.h"

#include "admin/net/NetBaseUTI.h"

#include <QString>

#include <functional>

inline constexpr Cardinal cIdentSuperviseurServeur = 1;
inline constexpr Cardinal cIdentServeurDonneesServeur = 1;

// A demonstration user as the first base makes it.
struct TypeUtilisateurDemonstration
{
    Cardinal Ident = 0;
    QString Login;
    QString Nom;
    QString Prenom;
    TypeGenreUtilisateur Genre = TypeGenreUtilisateur::GU_Standard;
    // The group it is assigned to on this server; 0 for none.
    Cardinal Groupe = 0;
};
const QList<TypeUtilisateurDemonstration>& UtilisateursDemonstration();

// The password of a demonstration user, by its login.
using TMotsDePasseDemonstration = std::function<QString(const QString& ALogin)>;

class TBaseUtilisateursServeur
{
public:
    TBaseUtilisateursServeur();
    ~TBaseUtilisateursServeur();
    TBaseUtilisateursServeur(const TBaseUtilisateursServeur&) = delete;
    TBaseUtilisateursServeur& operator=(const TBaseUtilisateursServeur&) = delete;

    // Reads ANomFichier when it exists; otherwise makes the first base
    // with the passwords AMotsDePasse gives, and saves it there.
    // Answers the refusal's message, empty when the base is ready.
    QString Ouvrir(const QString& ANomFichier, const TMotsDePasseDemonstration& AMotsDePasse);
    // Saves the base into its file (written beside, flushed, renamed).
    QString Enregistrer();

    // A user's new password, checked here since clients receive no
    // password to compare with: the base's password-entry rules (minimum
    // length, character kinds, not the login itself), and different from the
    // current one. Saved at once; answers the refusal's message, empty when
    // changed.
    QString ModifierMotDePasse(Cardinal ANumeroUtilisateur, const TypeMotDePasseChiffre& AMotDePasse, bool AMasquerMDP);

    // The base as a stream, passwords included (the file's content).
    QByteArray Octets() const;
    // The base as clients receive it: no password.
    QByteArray OctetsSansMotsDePasse() const;
    // Reads a stream as Octets() writes it; the refusal's message, or empty.
    QString LireOctets(const QByteArray& AOctets);

    TBaseXiUTI* Xi() const { return FXi; }
    TNetBaseUTI* Net() const { return FNet; }
    const QString& NomFichier() const { return FNomFichier; }
    // True when Ouvrir made the base.
    bool Creee() const { return FCreee; }

private:
    void CreerBaseInitiale(const TMotsDePasseDemonstration& AMotsDePasse);
    void EffacerMotsDePasse();

    TBaseXiUTI* FXi = nullptr;
    TNetBaseUTI* FNet = nullptr;
    QString FNomFichier;
    bool FCreee = false;
};

// What the login reads of the server's user base: its users, their level
// on this data server (through their assignment to a group), the
// administration kind of client only.
class TBaseLoginServeur : public TObjetInterfacable, public virtual IBaseUtilisateursServeurLogin
{
    CV_CLASSE(TBaseLoginServeur, TObjetInterfacable)
    CV_INTERFACES(TBaseLoginServeur, IBaseUtilisateursServeurLogin)

    // ABase is not owned and outlives the object.
    explicit TBaseLoginServeur(TBaseUtilisateursServeur* ABase)
        : TObjetInterfacable(TLiberation::ALaDerniereReference), FBase(ABase)
    {
    }

    QList<Cardinal> Utilisateurs() override;
    bool LireUtilisateur(Cardinal AIdent, TypeUtilisateurServeurLogin& AUtilisateur) override;
    TypeNiveauServeurLogin Niveau(Cardinal AIdent) override;
    bool ModeLoginAutorise(TypeModeDeLogin AMode) override;
    QByteArray OctetsBase() override { return FBase->OctetsSansMotsDePasse(); }

private:
    TBaseUtilisateursServeur* FBase;
};
