#pragma once
// The settings and preference screens use the workspace machinery: client
// work groups whose tabs hold one settings display each, and engines that
// also build a menu of their work groups and open a modal form on a choice.

#include "app/display/ImplMoteurAffichage.h"

#include "compat/vcl/Forms.h"

struct IMoteurAffichageMenu : virtual IMoteurAffichage
{
    CV_INTERFACE(IMoteurAffichageMenu, IMoteurAffichage, "{E1506738-8B68-40BB-9AB7-5AEC6D083866}")
    virtual void ConstruireMenu(TMenuItem* AParent) = 0;
    virtual QString GetIDGroupeNouvelleColonne() = 0;
    virtual void SetIDGroupeNouvelleColonne(const QString& AID) = 0;
    virtual TClass GetClasseFicheModale() = 0;
    virtual void SetClasseFicheModale(TClass AClasse) = 0;
};

struct IMoteurAffichageParametre : virtual IMoteurAffichageMenu
{
    CV_INTERFACE(IMoteurAffichageParametre, IMoteurAffichageMenu, "{45697901-81DA-4069-A9B9-21A7D0B52F6D}")
};

struct IMoteurAffichageParametresPref : virtual IMoteurAffichageParametre
{
    CV_INTERFACE(IMoteurAffichageParametresPref, IMoteurAffichageParametre, "{D3366AE5-CD7D-4D0F-A8C7-2597D76C9C3D}")
};

// The modal form that hosts a settings engine.
class IFicheModaleAffichageParametre
{
public:
    static constexpr const char* IID = "{45FE4440-683B-4412-A725-43BCF0B02335}";
    virtual void SetMoteur(IMoteurAffichage* AMoteur) = 0;
    virtual TCVControleOngletsEtAffichages* GetControleOnglets() = 0;
    virtual TCVControleCollectionAffichage* GetControleGroupes() = 0;
    virtual Integer Executer() = 0;

protected:
    ~IFicheModaleAffichageParametre() = default;
};

class TMoteurAffichageMenu : public TMoteurAffichage, public virtual IMoteurAffichageMenu
{
    CV_CLASSE(TMoteurAffichageMenu, TMoteurAffichage)
    CV_INTERFACES(TMoteurAffichageMenu, IMoteurAffichageMenu)

    TMoteurAffichageMenu(TCVGroupesDeTravail* AGroupes, TCVCompositionAffichage* AComposition);

    void ConstruireMenu(TMenuItem* AParent) override;
    QString GetIDGroupeNouvelleColonne() override { return FIDGroupeNouvelleColonne; }
    void SetIDGroupeNouvelleColonne(const QString& AID) override { FIDGroupeNouvelleColonne = AID; }
    TClass GetClasseFicheModale() override { return FClasseFicheModale; }
    void SetClasseFicheModale(TClass AClasse) override { FClasseFicheModale = AClasse; }

    // Recomputes the entries each time the parent's sub-menu opens.
    void MettreAJourMenu(TObject* ASender);

private:
    void AjouterEnfants(TMenuItem* AParent, TObjetAffichage* AObjet);
    TMenuItem* NouvelElement(TMenuItem* AParent, TObjetAffichage* AObjet);
    void SurChoixMenu(TObject* ASender);

    QString FIDGroupeNouvelleColonne;
    TClass FClasseFicheModale = nullptr;
    // By the items' serial numbers, never reused.
    QHash<quint64, TObjetAffichage*> FObjetsMenu;
};

class TMoteurAffichageParametre : public TMoteurAffichageMenu, public virtual IMoteurAffichageParametre
{
    CV_CLASSE(TMoteurAffichageParametre, TMoteurAffichageMenu)
    CV_INTERFACES(TMoteurAffichageParametre, IMoteurAffichageParametre)
    using TMoteurAffichageMenu::TMoteurAffichageMenu;

    // Re-skins the window of the strip with the first skin variant first.
    void RafraichirControles() override;
};

class TMoteurAffichageParametresPref : public TMoteurAffichageParametre, public virtual IMoteurAffichageParametresPref
{
    CV_CLASSE(TMoteurAffichageParametresPref, TMoteurAffichageParametre)
    CV_INTERFACES(TMoteurAffichageParametresPref, IMoteurAffichageParametresPref)
    using TMoteurAffichageParametre::TMoteurAffichageParametre;
};

// The client's work group: grey sets while its collection shows in grey.
class TCVGroupeDeTravail : public TGroupeDeTravail
{
    CV_CLASSE(TCVGroupeDeTravail, TGroupeDeTravail)

    TCVGroupeDeTravail(TCollectionAffichage* ACollection, const QString& AID);
    explicit TCVGroupeDeTravail(const QString& AID) : TCVGroupeDeTravail(nullptr, AID) {}

    TJeuxCouleurs GetJeuCouleurs() override;
    void SetJeuCouleurs(const TJeuxCouleurs& AJeu);
    void AppliquerJeuCouleurs();
    TJeuxCouleurs JeuCouleursPropre() const { return JeuCouleurs; }
    const TJeuxCouleurs& JeuCouleursReference() const { return FJeuCouleursReference; }

private:
    bool EnGris() const;
    TJeuxCouleurs FJeuCouleursReference;
};

class TAffichageParametre;

// A settings tab: one display, in a collection of its own.
class TOngletParametre : public TCVOnglet
{
    CV_CLASSE(TOngletParametre, TCVOnglet)

    TOngletParametre(TCollectionAffichage* ACollection, const QString& AID);
    ~TOngletParametre() override;
    // Frees the previous display.
    void SetAffichageParametre(TAffichageParametre* AAffichage);
    TAffichageParametre* AffichageParametre() const { return FAffichage; }

private:
    TAffichageParametre* FAffichage = nullptr;
};

class TAffichageParametre : public TCVAffichage
{
    CV_CLASSE(TAffichageParametre, TCVAffichage)
    TAffichageParametre() : TCVAffichage(nullptr, QStringLiteral("AFFICHAGESEUL")) {}

protected:
    bool AvecImagePropre() override { return true; }
};
