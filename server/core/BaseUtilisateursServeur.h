#pragma once
// The user base the server serves: read from its ".profils" file in the
// data folder, or made at first start with this server's data-server
// article and the supervisor "SPR" (whose password the caller gives: a
// setting, or one generated for the run), then saved. Clients receive it
// without any password: users' passwords, their certificate-download
// passwords and the Office 365 accounts' passwords go out never assigned.

#include "server/login/ServiceLoginServeur.h"

#include "admin/net/NetBaseUTI.h"

#include <QString>

inline constexpr Cardinal cIdentSuperviseurServeur = 1;
inline constexpr Cardinal cIdentServeurDonneesServeur = 1;

class TBaseUtilisateursServeur
{
public:
    TBaseUtilisateursServeur();
    ~TBaseUtilisateursServeur();
    TBaseUtilisateursServeur(const TBaseUtilisateursServeur&) = delete;
    TBaseUtilisateursServeur& operator=(const TBaseUtilisateursServeur&) = delete;

    // Reads ANomFichier when it exists; otherwise makes the first base
    // (ALoginSuperviseur, AMotDePasseSuperviseur) and saves it there.
    // Answers the refusal's message, empty when the base is ready.
    QString Ouvrir(const QString& ANomFichier, const QString& ALoginSuperviseur, const QString& AMotDePasseSuperviseur);
    // Saves the base into its file (written beside, flushed, renamed).
    QString Enregistrer();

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
    void CreerBaseInitiale(const QString& ALoginSuperviseur, const QString& AMotDePasseSuperviseur);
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
